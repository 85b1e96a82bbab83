#include "results/label_columns.h"

#include <string>

namespace tavo::results {

namespace {

// The column whose row 0 holds `number`: the one at its own place when that one does,
// otherwise the first; its own place when none does.
std::int32_t numberedColumn(const CellSource& cells, std::int32_t number) {
    if (cells.rowCount() < 1) return number;
    const std::string wanted = std::to_string(number);
    std::string text;
    const auto holds = [&](std::int32_t col) {
        text.clear();
        cells.appendCell(text, col, 0);
        return text == wanted;
    };
    if (number < cells.colCount() && holds(number)) return number;
    for (std::int32_t col = 0; col < cells.colCount(); ++col) {
        if (holds(col)) return col;
    }
    return number;
}

}  // namespace

LabelColumns labelColumns(const CellSource& cells) {
    return {numberedColumn(cells, 0), numberedColumn(cells, 1)};
}

}  // namespace tavo::results

#include "results/table_text.h"

namespace tavo::results {

std::string cellsAsText(const CellSource& cells, std::int32_t left, std::int32_t top,
                        std::int32_t right, std::int32_t bottom, const RowCallback& onRow) {
    std::string text;
    for (std::int32_t r = top; r <= bottom; ++r) {
        if (r > top) text += "\r\n";
        for (std::int32_t c = left; c <= right; ++c) {
            if (c > left) text += '\t';
            cells.appendCell(text, c, r);
        }
        if (onRow) onRow(r);
    }
    return text;
}

}  // namespace tavo::results

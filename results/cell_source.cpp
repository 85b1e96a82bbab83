#include "results/cell_source.h"

namespace tavo::results {

TextCells::TextCells(std::int32_t rows, std::int32_t cols)
    : CellSource(rows, cols),
      cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)) {}

TextCells::TextCells(const CellSource& shown) : TextCells(shown.rowCount(), shown.colCount()) {
    setFixed(shown.fixedRows(), shown.fixedCols());
    for (std::int32_t r = 0; r < rowCount(); ++r) {
        for (std::int32_t c = 0; c < colCount(); ++c) shown.appendCell(at(c, r), c, r);
    }
}

void TextCells::moveColumn(std::int32_t from, std::int32_t to) {
    for (std::int32_t r = 0; r < rowCount(); ++r) {
        moveElement(cells_.begin() + static_cast<std::ptrdiff_t>(index(0, r)), from, to);
    }
}

}  // namespace tavo::results

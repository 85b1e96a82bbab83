#pragma once
// Where the four header labels of a table go. Row 0 carries each column's own number, and
// a column dragged elsewhere takes it along (a saved table keeps it too), so the step
// column is the one numbered 0 and the time column the one numbered 1, wherever they
// stand now. A table whose row 0 names neither keeps the labels at columns 0 and 1.
#include <cstdint>

#include "results/cell_source.h"

namespace tavo::results {

struct LabelColumns {
    std::int32_t step = 0;  // "Bước tính toán", "Biểu thức =>", "Giá trị ban đầu =>"
    std::int32_t time = 1;  // "Thời gian"
};

LabelColumns labelColumns(const CellSource& cells);

}  // namespace tavo::results

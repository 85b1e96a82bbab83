#pragma once
// A block of table cells as clipboard text: TAB between the cells of a row, CR LF between
// rows, nothing after the last row.
#include <string>

#include "engine/table_file.h"
#include "results/cell_source.h"

namespace tavo::results {

std::string cellsAsText(const CellSource& cells, std::int32_t left, std::int32_t top,
                        std::int32_t right, std::int32_t bottom, const RowCallback& onRow = {});

}  // namespace tavo::results

#pragma once
// The table as a spreadsheet workbook (.xlsx): cell (c, r) of the table becomes the cell
// of the first worksheet at row r + 1, column c + 1. A cell whose text is a number in the
// user's format is stored as that number, so that the spreadsheet can compute with it;
// every other cell as its text. No Qt: the table window and tavo-run share it.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/stream.h"
#include "engine/table_file.h"

namespace tavo {

// The bytes of the workbook file, or nothing when it could not be made.
std::optional<Bytes> workbookBytes(const Table& table, std::string_view decimalSeparator,
                                   const RowCallback& onRow = {});

// The same for cells that are formed one at a time: `cell` puts the text of (col, row) into
// its buffer, so that a long table never holds all its texts at once.
using CellReader = std::function<void(std::string& text, std::int32_t col, std::int32_t row)>;
std::optional<Bytes> workbookBytes(std::int32_t rowCount, std::int32_t colCount,
                                   const CellReader& cell, std::string_view decimalSeparator,
                                   const RowCallback& onRow = {});

}  // namespace tavo

#pragma once
// The table as a spreadsheet workbook: cell (c, r) of the table becomes the text of the
// first worksheet's cell at row r + 1, column c + 1.
#include <QString>

#include "table_file.h"

namespace tavo::results {

// Writes the workbook to `path`, replacing any file there only once the whole workbook
// has been made. False when the workbook could not be made or written.
bool writeWorkbook(const Table& table, const QString& path, const RowCallback& onRow = {});

}  // namespace tavo::results

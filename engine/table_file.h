#pragma once
// A table of text cells and its .tbl file: RowCount, ColCount, FixedRows and FixedCols
// with WriteInteger, then every cell row by row with WriteString.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/stream.h"

namespace tavo {

struct Table {
    std::int32_t rowCount = 0;
    std::int32_t colCount = 0;
    std::int32_t fixedRows = 0;
    std::int32_t fixedCols = 0;
    std::vector<std::string> cells;  // row by row

    std::string& cell(std::int32_t col, std::int32_t row) {
        return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount) +
                     static_cast<std::size_t>(col)];
    }
    const std::string& cell(std::int32_t col, std::int32_t row) const {
        return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount) +
                     static_cast<std::size_t>(col)];
    }
};

// Called once per row while reading or writing, so that a window can stay responsive.
using RowCallback = std::function<void(std::int32_t row)>;

Bytes writeTable(const Table& table, const RowCallback& onRow = {});

// The four counts that begin a table file; the cells follow row by row, each written with
// WriteString. For writers that produce a long table row by row.
void writeTableCounts(TWriter& writer, const Table& counts);

// Throws EReadError for a broken stream, and TableFormatError when the counts are not
// those of a grid (counts below 1, fixed counts not below the counts).
class TableFormatError : public std::runtime_error {
  public:
    TableFormatError() : std::runtime_error("table counts") {}
};
Table readTable(std::span<const std::uint8_t> bytes, const RowCallback& onRow = {});

// Reads a table file step by step, for a window that shows what it has read so far.
class TableReader {
  public:
    explicit TableReader(std::span<const std::uint8_t> bytes) : bytes_(bytes), reader_(bytes) {}
    // The four counts; checks them and that the bytes can hold that many cells.
    Table readHeader();
    // The cells of the next row.
    std::vector<std::string> readRow(std::int32_t colCount);
    // Where the value read last, or refused, begins.
    std::size_t valueStart() const { return reader_.valueStart(); }

  private:
    std::span<const std::uint8_t> bytes_;
    TReader reader_;
};

// The same cells as CSV (RFC 4180, UTF-8, "\n" line ends).
std::string tableToCsv(const Table& table);

// One cell of CSV, quoted when it holds a comma, a quote or a line end.
void appendCsvCell(std::string& out, std::string_view text);

}  // namespace tavo

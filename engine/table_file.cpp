#include "engine/table_file.h"

#include <algorithm>

namespace tavo {

void writeTableCounts(TWriter& writer, const Table& counts) {
    writer.WriteInteger(counts.rowCount);
    writer.WriteInteger(counts.colCount);
    writer.WriteInteger(counts.fixedRows);
    writer.WriteInteger(counts.fixedCols);
}

Bytes writeTable(const Table& table, const RowCallback& onRow) {
    Bytes bytes;
    TWriter writer(bytes);
    writeTableCounts(writer, table);
    for (std::int32_t r = 0; r < table.rowCount; ++r) {
        for (std::int32_t c = 0; c < table.colCount; ++c) writer.WriteString(table.cell(c, r));
        if (onRow) onRow(r);
    }
    return bytes;
}

Table TableReader::readHeader() {
    Table table;
    table.rowCount = reader_.ReadInteger();
    table.colCount = reader_.ReadInteger();
    table.fixedRows = reader_.ReadInteger();
    table.fixedCols = reader_.ReadInteger();
    if (table.rowCount < 1 || table.colCount < 1 || table.fixedRows < 0 || table.fixedCols < 0 ||
        table.fixedRows >= table.rowCount || table.fixedCols >= table.colCount)
        throw TableFormatError();
    // Every cell takes at least two bytes, so counts beyond what the bytes can hold are a
    // stream that ends early; nothing is allocated for them.
    const auto cellCount =
        static_cast<std::uint64_t>(table.rowCount) * static_cast<std::uint64_t>(table.colCount);
    if (cellCount > (bytes_.size() - reader_.position()) / 2)
        throw EReadError(std::string(kStreamReadError));
    return table;
}

std::vector<std::string> TableReader::readRow(std::int32_t colCount) {
    std::vector<std::string> row;
    row.reserve(static_cast<std::size_t>(colCount));
    for (std::int32_t c = 0; c < colCount; ++c) row.push_back(reader_.ReadString());
    return row;
}

Table readTable(std::span<const std::uint8_t> bytes, const RowCallback& onRow) {
    TableReader reader(bytes);
    Table table = reader.readHeader();
    table.cells.reserve(static_cast<std::size_t>(table.rowCount) *
                        static_cast<std::size_t>(table.colCount));
    for (std::int32_t r = 0; r < table.rowCount; ++r) {
        for (std::string& cell : reader.readRow(table.colCount))
            table.cells.push_back(std::move(cell));
        if (onRow) onRow(r);
    }
    return table;
}

void appendCsvCell(std::string& out, std::string_view text) {
    const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
        return c == ',' || c == '"' || c == '\r' || c == '\n';
    });
    if (plain) {
        out += text;
        return;
    }
    out += '"';
    for (char ch : text) {
        if (ch == '"') out += '"';
        out += ch;
    }
    out += '"';
}

std::string tableToCsv(const Table& table) {
    std::string out;
    for (std::int32_t r = 0; r < table.rowCount; ++r) {
        for (std::int32_t c = 0; c < table.colCount; ++c) {
            if (c > 0) out += ',';
            appendCsvCell(out, table.cell(c, r));
        }
        out += '\n';
    }
    return out;
}

}  // namespace tavo

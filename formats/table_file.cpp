#include "formats/table_file.h"

#include <algorithm>

namespace tavo {

TableShape TableTextRows::shape() const {
    return {table_.rowCount, table_.colCount, table_.fixedRows, table_.fixedCols};
}

void TableTextRows::rowTexts(std::int32_t r, RowTexts& out) const {
    out.clear();
    for (std::int32_t c = 0; c < table_.colCount; ++c) out.add(table_.cell(c, r));
}

namespace {

// Collects the text of a long output and hands it on in pieces of about kPieceSize.
template <class Buffer>
class Pieces {
  public:
    explicit Pieces(const ByteSink& sink) : sink_(sink) {}
    Buffer& buffer() { return buffer_; }
    // After each row: the piece goes once it is big enough.
    void rowDone() {
        if (buffer_.size() >= kPieceSize) handOn();
    }
    void finish() {
        if (!buffer_.empty()) handOn();
    }

  private:
    void handOn() {
        sink_({reinterpret_cast<const char*>(buffer_.data()), buffer_.size()});
        buffer_.clear();
    }
    const ByteSink& sink_;
    Buffer buffer_;
};

}  // namespace

void writeTableFile(const TableRows& rows, const ByteSink& sink, const RowCallback& onRow) {
    const TableShape shape = rows.shape();
    Pieces<Bytes> pieces(sink);
    TWriter writer(pieces.buffer());
    writer.WriteInteger(shape.rowCount);
    writer.WriteInteger(shape.colCount);
    writer.WriteInteger(shape.fixedRows);
    writer.WriteInteger(shape.fixedCols);
    RowTexts row;
    for (std::int32_t r = 0; r < shape.rowCount; ++r) {
        rows.rowTexts(r, row);
        for (std::size_t c = 0; c < row.size(); ++c) writer.WriteString(row.cell(c));
        pieces.rowDone();
        if (onRow) onRow(r);
    }
    pieces.finish();
}

Bytes writeTable(const Table& table, const RowCallback& onRow) {
    Bytes bytes;
    writeTableFile(
        TableTextRows(table),
        [&bytes](std::string_view piece) { bytes.insert(bytes.end(), piece.begin(), piece.end()); },
        onRow);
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

void writeCsv(const TableRows& rows, const ByteSink& sink, const RowCallback& onRow) {
    const TableShape shape = rows.shape();
    Pieces<std::string> pieces(sink);
    std::string& out = pieces.buffer();
    RowTexts row;
    for (std::int32_t r = 0; r < shape.rowCount; ++r) {
        rows.rowTexts(r, row);
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) out += ',';
            appendCsvCell(out, row.cell(c));
        }
        out += '\n';
        pieces.rowDone();
        if (onRow) onRow(r);
    }
    pieces.finish();
}

std::string tableToCsv(const Table& table) {
    std::string out;
    writeCsv(TableTextRows(table), [&out](std::string_view piece) { out += piece; });
    return out;
}

}  // namespace tavo

#include "results/table_pieces.h"

namespace tavo::results {

void writeTablePieces(const CellSource& cells, const ByteSink& sink, const RowCallback& onRow) {
    Table counts;
    counts.rowCount = cells.rowCount();
    counts.colCount = cells.colCount();
    counts.fixedRows = cells.fixedRows();
    counts.fixedCols = cells.fixedCols();
    Bytes piece;
    TWriter writer(piece);
    writeTableCounts(writer, counts);
    const auto handOn = [&] {
        sink({reinterpret_cast<const char*>(piece.data()), piece.size()});
        piece.clear();
    };
    std::string text;
    for (std::int32_t r = 0; r < counts.rowCount; ++r) {
        for (std::int32_t c = 0; c < counts.colCount; ++c) {
            text.clear();
            cells.appendCell(text, c, r);
            writer.WriteString(text);
        }
        if (piece.size() >= kPieceSize) handOn();
        if (onRow) onRow(r);
    }
    if (!piece.empty()) handOn();
}

}  // namespace tavo::results

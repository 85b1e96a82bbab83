#pragma once
// A window's table as .tbl bytes, made row by row from its cells and handed on in pieces
// of about a megabyte, so that a long table is written without its whole file in memory.
// The bytes are those of writeTable for a table of the same texts.
#include "engine/layout.h"
#include "engine/table_file.h"
#include "results/cell_source.h"

namespace tavo::results {

inline constexpr std::size_t kPieceSize = 1 << 20;

void writeTablePieces(const CellSource& cells, const ByteSink& sink, const RowCallback& onRow = {});

}  // namespace tavo::results

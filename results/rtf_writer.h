#pragma once
// The table as a rich-text document: one paragraph per row, the cells of a row separated
// by tabs, in one font. The document is plain ASCII: every character beyond ASCII is
// written as a Unicode escape, so Vietnamese text survives any reader's code page.
#include <string>

#include "engine/layout.h"
#include "engine/table_file.h"
#include "results/cell_source.h"

namespace tavo::results {

struct RtfFont {
    std::string family;  // UTF-8
    int halfPoints = 24;
};

// The document is handed on in pieces of about a megabyte, made row by row.
void writeRtfPieces(const CellSource& cells, const RtfFont& font, const ByteSink& sink,
                    const RowCallback& onRow = {});

// Text with RTF's special characters and every non-ASCII character escaped.
std::string rtfEscape(std::string_view utf8);

}  // namespace tavo::results

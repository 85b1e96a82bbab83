#pragma once
// The table as a rich-text document: one paragraph per row, the cells of a row separated
// by tabs, in one font. The document is plain ASCII: every character beyond ASCII is
// written as a Unicode escape, so Vietnamese text survives any reader's code page.
#include <string>

#include "formats/table_file.h"

namespace tavo {

struct RtfFont {
    std::string family;  // UTF-8
    int halfPoints = 24;
};

// The document is handed on in pieces of about a megabyte, made row by row.
void writeRtfPieces(const TableRows& rows, const RtfFont& font, const ByteSink& sink,
                    const RowCallback& onRow = {});

// Text with RTF's special characters and every non-ASCII character escaped.
std::string rtfEscape(std::string_view utf8);

}  // namespace tavo

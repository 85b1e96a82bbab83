#include "results/rtf_writer.h"

#include <cstdio>

#include "engine/text_utils.h"
#include "results/table_pieces.h"

namespace tavo::results {

std::string rtfEscape(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char16_t unit : utf8ToUtf16(utf8)) {
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned>(unit));
            out += hex;
        } else if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else {
            // \uN takes a signed 16-bit number; "?" is the one-character fallback that
            // readers without Unicode show instead (\uc1).
            out += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + '?';
        }
    }
    return out;
}

void writeRtfPieces(const CellSource& cells, const RtfFont& font, const ByteSink& sink,
                    const RowCallback& onRow) {
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 " +
                      rtfEscape(font.family) + ";}}\n\\pard\\plain\\f0\\fs" +
                      std::to_string(font.halfPoints) + ' ';
    std::string text;
    for (std::int32_t r = 0; r < cells.rowCount(); ++r) {
        if (r > 0) rtf += "\\par\n";
        for (std::int32_t c = 0; c < cells.colCount(); ++c) {
            if (c > 0) rtf += "\\tab ";
            text.clear();
            cells.appendCell(text, c, r);
            rtf += rtfEscape(text);
        }
        if (rtf.size() >= kPieceSize) {
            sink(rtf);
            rtf.clear();
        }
        if (onRow) onRow(r);
    }
    rtf += "\n}\n";
    sink(rtf);
}

}  // namespace tavo::results

#include "engine/ptm_file.h"

#include "engine/text_utils.h"

namespace tavo {

Bytes writePtmLines(const std::vector<std::string>& lines) {
    Bytes bytes;
    TWriter writer(bytes);
    writer.WriteInteger(static_cast<std::int32_t>(lines.size()));
    for (const std::string& line : lines) writer.WriteString(line);
    return bytes;
}

std::vector<std::string> readPtmLines(std::span<const std::uint8_t> bytes, std::size_t* failedAt) {
    TReader reader(bytes);
    try {
        const std::int32_t count = reader.ReadInteger();
        std::vector<std::string> lines;
        for (std::int32_t i = 0; i < count; ++i) lines.push_back(reader.ReadString());
        return lines;
    } catch (const EReadError&) {
        if (failedAt) *failedAt = reader.valueStart();
        throw;
    }
}

std::vector<std::string> splitTextLines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            if (start < text.size()) lines.push_back(sanitizeUtf8(text.substr(start)));
            break;
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(sanitizeUtf8(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace tavo

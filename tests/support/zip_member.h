#pragma once
// Reads one member of a zip archive (a workbook) held in memory: enough of the format for
// the archives that the workbook writer makes, stored or deflated, without a data
// descriptor trick beyond the central directory's sizes.
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::testing {

inline std::uint32_t zipLE(const std::uint8_t* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

// The member's bytes, or nothing when the archive has no such member.
inline std::optional<std::string> zipMember(const std::vector<std::uint8_t>& zip,
                                            std::string_view name) {
    // The central directory names every member with its sizes and local header offset.
    if (zip.size() < 22) return std::nullopt;
    std::size_t end = zip.size() - 22;
    while (end > 0 && zipLE(&zip[end], 4) != 0x06054b50) --end;
    if (zipLE(&zip[end], 4) != 0x06054b50) return std::nullopt;
    std::size_t entry = zipLE(&zip[end + 16], 4);
    const std::uint32_t count = zipLE(&zip[end + 10], 2);
    for (std::uint32_t i = 0; i < count && entry + 46 <= zip.size(); ++i) {
        const std::uint8_t* h = &zip[entry];
        const std::uint32_t method = zipLE(h + 10, 2);
        const std::uint32_t packedSize = zipLE(h + 20, 4);
        const std::uint32_t size = zipLE(h + 24, 4);
        const std::uint32_t nameLength = zipLE(h + 28, 2);
        const std::uint32_t extra = zipLE(h + 30, 2);
        const std::uint32_t comment = zipLE(h + 32, 2);
        const std::uint32_t local = zipLE(h + 42, 4);
        const std::string_view entryName(reinterpret_cast<const char*>(h + 46), nameLength);
        entry += 46 + nameLength + extra + comment;
        if (entryName != name) continue;
        const std::uint8_t* l = &zip[local];
        const std::size_t data = local + 30 + zipLE(l + 26, 2) + zipLE(l + 28, 2);
        if (data + packedSize > zip.size()) return std::nullopt;
        if (method == 0) return std::string(reinterpret_cast<const char*>(&zip[data]), size);
        std::string out(size, '\0');
        z_stream stream{};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
        stream.next_in = const_cast<Bytef*>(&zip[data]);
        stream.avail_in = packedSize;
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = size;
        const int result = inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
        if (result != Z_STREAM_END) return std::nullopt;
        return out;
    }
    return std::nullopt;
}

}  // namespace tavo::testing

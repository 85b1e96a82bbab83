#pragma once
// The .ptm container: a line count written with WriteInteger, then every line with
// WriteString.
#include <span>
#include <string>
#include <vector>

#include "engine/stream.h"

namespace tavo {

Bytes writePtmLines(const std::vector<std::string>& lines);
// Throws EReadError when the bytes are not such a container; `failedAt` then gets the
// offset of the value that could not be read.
std::vector<std::string> readPtmLines(std::span<const std::uint8_t> bytes,
                                      std::size_t* failedAt = nullptr);

// Plain text lines: UTF-8, a leading byte-order mark dropped, LF or CR LF line ends.
std::vector<std::string> splitTextLines(std::string_view text);

}  // namespace tavo

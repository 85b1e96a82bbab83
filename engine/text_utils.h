#pragma once
// Text helpers of the core. Texts are UTF-8 std::string; where the system counts
// characters it counts UTF-16 code units, and these helpers do the same.
#include <cstddef>
#include <string>
#include <string_view>

namespace tavo {

// The letters A to Z made small; every other character, diacritics included, unchanged.
std::string lowerAscii(std::string_view text);

// The text with every blank (U+0020) removed; tabs stay.
std::string removespaces(std::string_view text);

// Number of UTF-16 code units the text takes.
std::size_t utf16Length(std::string_view utf8);

// Byte offset after the first `units` UTF-16 code units (whole characters only;
// a character of two units counts both). Returns text.size() when the text is shorter.
std::size_t byteOffsetOfUnits(std::string_view utf8, std::size_t units);

// The text without its first `units` UTF-16 code units.
std::string dropUnits(std::string_view utf8, std::size_t units);

// The first `units` UTF-16 code units of the text.
std::string takeUnits(std::string_view utf8, std::size_t units);

// UTF-16 <-> UTF-8. Invalid sequences and lone surrogates become U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

// Repairs invalid UTF-8 (each bad byte becomes U+FFFD).
std::string sanitizeUtf8(std::string_view bytes);

// Decodes single-byte text in Windows-1252.
std::string cp1252ToUtf8(std::string_view bytes);

bool contains(std::string_view text, std::string_view part);

}  // namespace tavo

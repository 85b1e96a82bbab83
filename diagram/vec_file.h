#pragma once
// The .vec file of a diagram, a tagged value stream: tenbien, CrD, Selected, DiemNoiCuoi
// and Sothutu (as 1 or -1), the connection and element counts, each element's head (link
// counts and InitialValue), the connections, and each element's body.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "diagram/diagram.h"
#include "engine/stream.h"

namespace tavo {

// Listed points are written in the general format with 7 significant digits and the
// user's decimal separator.
Bytes writeVec(const Diagram& d, std::string_view decimalSeparator);

// Why a file was refused. The window shows its open-failure message for each of them.
enum class VecFault {
    None,
    BrokenStream,     // ends early or holds a value of the wrong kind
    NegativeCount,    // a count of connections, elements, links or points below 0
    CountBeyondFile,  // a count that the bytes left cannot hold
    NoSuchElement,    // a connection end or a link entry naming no element
    BadInitialValue,  // an InitialValue that is neither a text nor a number
    PointNotANumber,  // a listed point text that does not read as a number
};

struct VecReadResult {
    std::optional<Diagram> diagram;  // the file's lists and saved settings, when accepted
    VecFault fault = VecFault::None;
    std::string detail;        // the stream's own message for BrokenStream
    std::size_t failedAt = 0;  // where the value that was refused begins
    bool ok() const { return diagram.has_value(); }
};

// Reads a diagram into a fresh object and checks every count and index against the bytes
// present and the element list, so a refused file changes nothing of the caller's.
VecReadResult readVec(std::span<const std::uint8_t> bytes, std::string_view decimalSeparator);

// InitialValue as read: a number, or a text that reads as one, becomes the number's text
// with up to 15 significant digits, always without an exponent (1e20 gives
// 100000000000000000000, 0.000001 stays 0.000001), so that a formula reads it back to the
// same value; any other text stays as stored. None for values that are neither texts nor
// numbers.
std::optional<std::string> initialValueText(const Variant& value,
                                            std::string_view decimalSeparator);

}  // namespace tavo

#pragma once
// The .ptm container: a line count written with WriteInteger, then every line with
// WriteString.
#include <span>
#include <string>
#include <vector>

#include "diagram/export.h"
#include "engine/loader.h"
#include "engine/stream.h"

namespace tavo {

Bytes writePtmLines(const std::vector<std::string>& lines);
// Throws EReadError when the bytes are not such a container; `failedAt` then gets the
// offset of the value that could not be read.
std::vector<std::string> readPtmLines(std::span<const std::uint8_t> bytes,
                                      std::size_t* failedAt = nullptr);

// Loads the model a .ptm container holds; a container that cannot be read is the model
// file's failure.
LoadOutcome loadModelFile(SimulationModel& model, std::span<const std::uint8_t> file,
                          std::string_view decimalSeparator);

// The text model of a diagram as the bytes of a .ptm file.
Bytes exportPtm(const Diagram& d, const TimeFrameTexts& frame, std::string_view decimalSeparator);

// Plain text lines: UTF-8, a leading byte-order mark dropped, LF or CR LF line ends.
std::vector<std::string> splitTextLines(std::string_view text);

}  // namespace tavo

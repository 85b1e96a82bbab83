#pragma once
// A checked diagram written out as a text model: the time frame as typed, the four
// sections in their order and one declaration per element (two per state).
#include <string>
#include <string_view>
#include <vector>

#include "diagram/diagram.h"
#include "diagram/time_frame.h"
#include "engine/stream.h"

namespace tavo {

// A listed element's value text: "/", its mode, then "/" time "=" value for each point, the
// numbers in the general format with 15 digits and the user's decimal separator.
std::string listedValueText(const TElement& e, std::string_view decimalSeparator);

// The lines of the text model. The time texts go out exactly as typed; whether the diagram
// has passed its check is the caller's to ask first.
std::vector<std::string> exportLines(const Diagram& d, const TimeFrameTexts& frame,
                                     std::string_view decimalSeparator);

// The same lines as the bytes of a .ptm file.
Bytes exportPtm(const Diagram& d, const TimeFrameTexts& frame, std::string_view decimalSeparator);

}  // namespace tavo

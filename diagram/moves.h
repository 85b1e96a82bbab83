#pragma once
// Moving things on the canvas. Positions have no limits but the 32-bit range of the
// records, at which a move stops.
#include <cstdint>

#include "diagram/diagram.h"

namespace tavo {

// Every element's centre and every connection's source centre, begin and end point.
void moveDiagram(Diagram& d, std::int64_t dx, std::int64_t dy);

// Element i with what hangs on it: the source centre and begin point of every connection
// from it and the end point of every connection to it.
void moveElement(Diagram& d, std::int32_t i, std::int64_t dx, std::int64_t dy);

inline constexpr std::int32_t kLabelLeftmost = -150;
inline constexpr std::int32_t kLabelRightmost = 50;
inline constexpr std::int32_t kLabelTopmost = -60;
inline constexpr std::int32_t kLabelBottommost = 50;

// One step of a label drag: each offset of element i follows the mouse movement since the
// reference position only while it stays within its limits, and only then does that
// coordinate of the reference position move to the mouse. Returns whether an offset changed.
bool dragLabel(Diagram& d, std::int32_t i, std::int64_t& refX, std::int64_t& refY, std::int64_t x,
               std::int64_t y);

}  // namespace tavo

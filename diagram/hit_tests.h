#pragma once
// What a mouse position hits: the first match in list order, or -1.
#include <cstdint>

#include "diagram/diagram.h"

namespace tavo {

// The element whose square box (HalfX, HalfY around the centre, edges included) holds
// the point, whatever its shape.
std::int32_t GetElementXY(const Diagram& d, std::int64_t DownX, std::int64_t DownY);
// The connection whose begin point lies within 3 pixels in x and in y.
std::int32_t GetCrossPointXY(const Diagram& d, std::int64_t x, std::int64_t y);
// The connection whose end point lies within 3 pixels in x and in y.
std::int32_t GetCrossToPointXY(const Diagram& d, std::int64_t x, std::int64_t y);
// The element whose label box, 40 by 12 pixels from the label's corner, holds the point,
// however long the label is.
std::int32_t GetElementName(const Diagram& d, std::int64_t x, std::int64_t y);

}  // namespace tavo

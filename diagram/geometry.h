#pragma once
// Plane geometry of the diagram in canvas pixels (y grows downwards): distances,
// quadrants and where the ray from an element's centre towards a point leaves its outline.
#include <cstdint>

#include "diagram/diagram.h"

namespace tavo {

// Coordinates wide enough for any sum or difference of stored 32-bit positions.
struct Point {
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool operator==(const Point&) const = default;
};

double khoangcach(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

// Quadrant of (Ax1, Ay1) around (Ax0, Ay0): 1 right above, 2 left above, 3 left below,
// 4 right below. A point on the vertical line through the centre counts as right and one
// on the horizontal line as below, so a point exactly on an axis gets a quadrant too.
// The routing of an arc draws the same either way for such a point: on the horizontal
// axis it is an extreme of the circle, where the upper and lower halves meet; on the
// vertical axis the tie rules of the routing table pick the same side for 1 and 2
// (or 3 and 4).
int squarepart(std::int64_t Ax0, std::int64_t Ay0, std::int64_t Ax1, std::int64_t Ay1);

// The three outlines, for a shape centred at `centre` with half sizes halfX and halfY,
// towards `m`; `m` must not lie on a line through the centre parallel to an axis. Each
// coordinate of the crossing is rounded as a whole (halves to the even pixel), not as an
// offset from the centre. The diamond rounds x first and takes y from the rounded x, except
// for a ray so steep that x would fall in the centre's own column (the crossing would be
// the centre): that ray rounds y first and takes x from it.
Point CircleCrossPoint(Point centre, std::int64_t halfX, Point m);
Point SquareCrossPoint(Point centre, std::int64_t halfX, std::int64_t halfY, Point m);
Point RombCrossPoint(Point centre, std::int64_t halfX, std::int64_t halfY, Point m);

// The crossing of element Ai's outline with the ray from its centre towards
// (xMouse, yMouse); the point itself when Ai names no element.
Point FindCrossPoint(const Diagram& d, std::int32_t Ai, std::int64_t xMouse, std::int64_t yMouse);

}  // namespace tavo

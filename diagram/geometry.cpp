#include "diagram/geometry.h"

#include <cmath>

#include "diagram/exact_math.h"

namespace tavo {

namespace {

std::int64_t roundReal(double v) {
    return static_cast<std::int64_t>(std::nearbyint(v));
}

// round(from + num / den): the coordinate is rounded, not the offset, so a half goes to
// the even pixel, which depends on the parity of `from`.
std::int64_t roundFrom(std::int64_t from, Wide num, Wide den) {
    return static_cast<std::int64_t>(roundDiv(static_cast<Wide>(from) * den + num, den));
}

}  // namespace

double khoangcach(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    const auto dx = static_cast<double>(x1 - x2);
    const auto dy = static_cast<double>(y1 - y2);
    return std::sqrt(dx * dx + dy * dy);
}

int squarepart(std::int64_t Ax0, std::int64_t Ay0, std::int64_t Ax1, std::int64_t Ay1) {
    const bool right = Ax1 >= Ax0;
    const bool above = Ay1 < Ay0;
    if (above) return right ? 1 : 2;
    return right ? 4 : 3;
}

Point CircleCrossPoint(Point centre, std::int64_t halfX, Point m) {
    const auto dx = static_cast<double>(m.x - centre.x);
    const auto dy = static_cast<double>(m.y - centre.y);
    const double d = std::sqrt(dx * dx + dy * dy);
    const auto r = static_cast<double>(halfX);
    return {roundReal(static_cast<double>(centre.x) + dx * r / d),
            roundReal(static_cast<double>(centre.y) + dy * r / d)};
}

Point SquareCrossPoint(Point centre, std::int64_t halfX, std::int64_t halfY, Point m) {
    const Wide dx = m.x - centre.x;
    const Wide dy = m.y - centre.y;
    const std::int64_t edgeY = dy < 0 ? -halfY : halfY;  // top or bottom edge, from the centre
    const std::int64_t x = roundFrom(centre.x, dx * edgeY, dy);
    const std::int64_t sideX = dx > 0 ? halfX : -halfX;
    if ((dx > 0 && x > centre.x + halfX) || (dx < 0 && x < centre.x - halfX))
        return {centre.x + sideX, roundFrom(centre.y, dy * sideX, dx)};
    return {x, centre.y + edgeY};
}

Point RombCrossPoint(Point centre, std::int64_t halfX, std::int64_t halfY, Point m) {
    const Wide dx = m.x - centre.x;
    const Wide dy = m.y - centre.y;
    // The edge in m's quadrant runs from (xs, b) on the horizontal axis to the top or
    // bottom corner; its slope s is the opposite sign of the ray's, so they always cross.
    const std::int64_t toSide = dx > 0 ? halfX : -halfX;
    const std::int64_t toCorner = dy < 0 ? -halfY : halfY;
    // With s = -toCorner / toSide and c = dy / dx, x - a = s (xs - a) / (s - c), written
    // as one fraction of integers.
    const Wide num = -static_cast<Wide>(toCorner) * toSide * dx;
    const Wide den = -static_cast<Wide>(toCorner) * dx - dy * toSide;
    // x is rounded first and y follows from the rounded x.
    const std::int64_t x = roundFrom(centre.x, num, den);
    if (x != centre.x) return {x, roundFrom(centre.y, dy * (x - centre.x), dx)};
    // A ray so steep that x rounds to the centre's column would put the crossing on the
    // centre itself, inside the shape. Such a ray rounds y first and takes x from it.
    const std::int64_t y = roundFrom(centre.y, dy * num, dx * den);
    return {roundFrom(centre.x, (y - centre.y) * dx, dy), y};
}

Point FindCrossPoint(const Diagram& d, std::int32_t Ai, std::int64_t xMouse, std::int64_t yMouse) {
    if (!d.hasElement(Ai)) return {xMouse, yMouse};
    const TElement& e = d.Elements[static_cast<std::size_t>(Ai)];
    const Point c{e.CenterX, e.CenterY};
    const Point m{xMouse, yMouse};
    if (m.x == c.x) return {c.x, m.y <= c.y ? c.y - d.HalfY : c.y + d.HalfY};
    if (m.y == c.y) return {m.x < c.x ? c.x - d.HalfX : c.x + d.HalfX, c.y};
    switch (e.kind()) {
        case ElementKind::State:
            return SquareCrossPoint(c, d.HalfX, d.HalfY, m);
        case ElementKind::Intermediate:
            return RombCrossPoint(c, d.HalfX, d.HalfY, m);
        default:
            return CircleCrossPoint(c, d.HalfX, m);
    }
}

}  // namespace tavo

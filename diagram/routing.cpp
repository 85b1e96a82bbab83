#include "diagram/routing.h"

#include <algorithm>
#include <limits>

#include "diagram/exact_math.h"

namespace tavo {

namespace {

constexpr std::int64_t kFarthestCentre = std::int64_t{1} << 45;
constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max() / 4;

void moveTo(std::vector<PenStep>& out, Point p) {
    out.push_back({PenStep::Op::MoveTo, p, Ink::Blue});
}
void lineTo(std::vector<PenStep>& out, Point p, Ink ink) {
    out.push_back({PenStep::Op::LineTo, p, ink});
}

Wide sq(Wide v) {
    return v * v;
}

// A sweep over the columns from `startX` to `endX`, starting at `start`. Only the columns
// from validLo to validHi have a point; the others draw nothing and leave the pen where it
// was. Columns outside `visible` are skipped; the pen is first moved to where the full
// sweep would have left it.
struct Sweep {
    std::int64_t startX;
    std::int64_t endX;
    Point start;
    std::int64_t validLo = -kNoLimit;
    std::int64_t validHi = kNoLimit;
};

template <typename PointAt, typename InkAt>
void appendSweep(const Sweep& s, ColumnSpan visible, PointAt pointAt, InkAt inkAt,
                 std::vector<PenStep>& out) {
    const std::int64_t lo = std::max(s.startX, visible.first - 1);
    const std::int64_t hi = std::min(s.endX, visible.last + 1);
    if (lo > hi) return;
    const std::int64_t before = std::min(lo - 1, s.validHi);
    if (lo > s.startX && before >= std::max(s.startX, s.validLo)) {
        moveTo(out, pointAt(before));
    } else {
        moveTo(out, s.start);
    }
    for (std::int64_t x = std::max(lo, s.validLo); x <= std::min(hi, s.validHi); ++x) {
        const Point p = pointAt(x);
        lineTo(out, p, inkAt(p));
    }
}

// The first column of the sweep whose point passes `isBase`; only columns within `reach`
// of E's column can.
template <typename PointAt, typename IsBase>
std::optional<Point> findBase(const Sweep& s, Point E, std::int64_t reach, PointAt pointAt,
                              IsBase isBase) {
    const std::int64_t lo = std::max({s.startX, s.validLo, E.x - reach});
    const std::int64_t hi = std::min({s.endX, s.validHi, E.x + reach});
    for (std::int64_t x = lo; x <= hi; ++x) {
        const Point p = pointAt(x);
        if (isBase(p)) return p;
    }
    return std::nullopt;
}

void appendAxisLine(Point B, Point E, Point redFrom, Point wingA, Point wingB,
                    std::vector<PenStep>& out) {
    moveTo(out, B);
    lineTo(out, redFrom, Ink::Blue);
    lineTo(out, E, Ink::Red);
    lineTo(out, wingA, Ink::Red);
    lineTo(out, wingB, Ink::Red);
    lineTo(out, E, Ink::Red);
}

void appendVertical(Point B, Point E, std::vector<PenStep>& out) {
    const std::int64_t dir = E.y > B.y ? -1 : 1;  // from E back towards B
    appendAxisLine(B, E, {E.x, E.y + 10 * dir}, {E.x - 3, E.y + 8 * dir}, {E.x + 3, E.y + 8 * dir},
                   out);
}

void appendHorizontal(Point B, Point E, std::vector<PenStep>& out) {
    const std::int64_t dir = E.x > B.x ? -1 : 1;
    appendAxisLine(B, E, {E.x + 10 * dir, E.y}, {E.x + 8 * dir, E.y - 3}, {E.x + 8 * dir, E.y + 3},
                   out);
}

// Squared distance from the line's point in column x to E, rounded, where the line runs
// through B and E: (x - ex)^2 (1 + slope^2). Only its comparison with 8 to 10 matters, so
// columns 4 or more away from E report 16.
std::int64_t straightDistance(Point B, Point E, std::int64_t x) {
    const Wide dx = x - E.x;
    if (dx > 3 || dx < -3) return 16;
    const Wide run = B.x - E.x;
    const Wide length2 = sq(B.y - E.y) + sq(run);
    return static_cast<std::int64_t>(roundDiv(sq(dx) * length2, sq(run)));
}

void appendStraight(Point B, Point E, ColumnSpan visible, std::vector<PenStep>& out) {
    if (B == E) return;
    const bool towardsRight = E.x > B.x;
    const auto pointAt = [&](std::int64_t x) {
        const Wide num = static_cast<Wide>(B.y) * (x - E.x) - static_cast<Wide>(E.y) * (x - B.x);
        return Point{x, static_cast<std::int64_t>(roundDiv(num, B.x - E.x))};
    };
    // Walking towards E the pen turns red at a rounded squared distance of 10; walking
    // away from E it turns blue there. The distance changes monotonically along the line,
    // so each column's colour follows from its own distance.
    const auto inkAt = [&](Point p) {
        const std::int64_t d = straightDistance(B, E, p.x);
        const bool red = towardsRight ? d <= 10 : d < 10;
        return red ? Ink::Red : Ink::Blue;
    };
    const Sweep s = towardsRight ? Sweep{B.x, E.x, B} : Sweep{E.x, B.x, E};
    appendSweep(s, visible, pointAt, inkAt, out);
    const auto base = findBase(s, E, 3, pointAt, [&](Point p) {
        const std::int64_t d = straightDistance(B, E, p.x);
        return d == 8 || d == 9;
    });
    if (base) appendArrowhead(E, *base, out);
}

// A rounded distance of 8 or 9 is a real distance in [7.5, 9.5), a squared one in 57..90.
bool isArcBase(Point p, Point E) {
    const Wide d2 = sq(p.x - E.x) + sq(p.y - E.y);
    return d2 >= 57 && d2 <= 90;
}

}  // namespace

ConectionShape conectionShape(Point A, Point B, Point E) {
    const bool vertical = A.x == B.x && B.x == E.x;
    const bool horizontal = A.y == B.y && B.y == E.y;
    if (vertical && horizontal) return ConectionShape::VerticalAndHorizontal;
    if (vertical) return ConectionShape::Vertical;
    if (horizontal) return ConectionShape::Horizontal;
    const bool sameSlope =
        static_cast<Wide>(E.y - A.y) * (B.x - A.x) == static_cast<Wide>(B.y - A.y) * (E.x - A.x);
    if (B.x != A.x && E.x != A.x && sameSlope) return ConectionShape::Straight;
    return ConectionShape::Arc;
}

std::optional<ArcCircle> arcCircle(Point A, Point B, Point E) {
    const Wide x1 = A.x, y1 = A.y, x2 = B.x, y2 = B.y, x3 = E.x, y3 = E.y;
    const Wide D = 2 * ((x3 - x2) * (y2 - y1) + (x1 - x2) * (y3 - y2));
    if (D == 0) return std::nullopt;
    const Wide N = (y2 - y1) * (sq(x3) + sq(y3) - sq(x2) - sq(y2)) +
                   (sq(x2) + sq(y2) - sq(x1) - sq(y1)) * (y2 - y3);
    const Wide X0 = roundDiv(N, D);
    if (X0 > kFarthestCentre || X0 < -kFarthestCentre) return std::nullopt;
    Wide Y0 = 0;
    if (y2 != y1) {
        Y0 = roundDiv(sq(x2) - sq(x1) + sq(y2) - sq(y1) + 2 * x1 * X0 - 2 * x2 * X0,
                      2 * y2 - 2 * y1);
    } else if (y1 != y3) {
        Y0 = roundDiv(sq(x1) - 2 * x1 * X0 + sq(y1) - sq(x3) + 2 * x3 * X0 - sq(y3),
                      2 * y1 - 2 * y3);
    } else {
        return std::nullopt;
    }
    if (Y0 > kFarthestCentre || Y0 < -kFarthestCentre) return std::nullopt;
    const Wide R = roundSqrt(sq(X0 - x1) + sq(Y0 - y1));
    return ArcCircle{{static_cast<std::int64_t>(X0), static_cast<std::int64_t>(Y0)},
                     static_cast<std::int64_t>(R)};
}

std::vector<ArcPiece> arcPieces(const ArcCircle& circle, Point B, Point E) {
    const Point c = circle.centre;
    const int qB = squarepart(c.x, c.y, B.x, B.y);
    const int qE = squarepart(c.x, c.y, E.x, E.y);
    const bool bUpper = qB <= 2;
    const bool eUpper = qE <= 2;
    if (bUpper == eUpper) return {{B, E, bUpper}};
    const Point U = bUpper ? B : E;
    const Point L = bUpper ? E : B;
    const int qU = bUpper ? qB : qE;
    const int qL = bUpper ? qE : qB;
    bool throughLeft = false;
    if (qU == 2 && qL == 3) {
        throughLeft = true;
    } else if (qU == 1 && qL == 3) {
        throughLeft = U.x - c.x < c.x - L.x;
    } else if (qU == 2 && qL == 4) {
        throughLeft = L.x - c.x < c.x - U.x;
    }
    const Point extreme{throughLeft ? c.x - circle.radius : c.x + circle.radius, c.y};
    return {{U, extreme, true}, {extreme, L, false}};
}

void appendArrowhead(Point E, Point base, std::vector<PenStep>& out) {
    moveTo(out, E);
    const Wide rise = base.y - E.y;
    if (rise * rise > 6) {
        lineTo(out, {base.x - 3, base.y}, Ink::Red);
        lineTo(out, {base.x + 3, base.y}, Ink::Red);
    } else {
        lineTo(out, {base.x, base.y - 3}, Ink::Red);
        lineTo(out, {base.x, base.y + 3}, Ink::Red);
    }
    lineTo(out, E, Ink::Red);
}

void appendArcPiece(const ArcCircle& circle, const ArcPiece& piece, Point E, ColumnSpan visible,
                    std::vector<PenStep>& out) {
    const Point c = circle.centre;
    const Wide r2 = sq(circle.radius);
    const bool fromFirst = piece.from.x < piece.to.x;
    const Sweep s{fromFirst ? piece.from.x : piece.to.x, fromFirst ? piece.to.x : piece.from.x,
                  fromFirst ? piece.from : piece.to, c.x - circle.radius, c.x + circle.radius};
    const auto pointAt = [&](std::int64_t x) {
        const auto h = static_cast<std::int64_t>(roundSqrt(r2 - sq(x - c.x)));
        return Point{x, piece.upper ? c.y - h : c.y + h};
    };
    const auto inkAt = [&](Point p) {
        return sq(p.x - E.x) + sq(p.y - E.y) >= 100 ? Ink::Blue : Ink::Red;
    };
    appendSweep(s, visible, pointAt, inkAt, out);
    const auto base = findBase(s, E, 9, pointAt, [&](Point p) { return isArcBase(p, E); });
    if (base) appendArrowhead(E, *base, out);
}

void routeConection(Point A, Point B, Point E, ColumnSpan visible, std::vector<PenStep>& out) {
    out.clear();
    switch (conectionShape(A, B, E)) {
        case ConectionShape::VerticalAndHorizontal:
            appendVertical(B, E, out);
            appendHorizontal(B, E, out);
            return;
        case ConectionShape::Vertical:
            appendVertical(B, E, out);
            return;
        case ConectionShape::Horizontal:
            appendHorizontal(B, E, out);
            return;
        case ConectionShape::Straight:
            appendStraight(B, E, visible, out);
            return;
        case ConectionShape::Arc:
            break;
    }
    const auto circle = arcCircle(A, B, E);
    if (!circle) return;
    for (const ArcPiece& piece : arcPieces(*circle, B, E))
        appendArcPiece(*circle, piece, E, visible, out);
}

std::vector<PenStep> routeConection(Point A, Point B, Point E, ColumnSpan visible) {
    std::vector<PenStep> out;
    routeConection(A, B, E, visible, out);
    return out;
}

}  // namespace tavo

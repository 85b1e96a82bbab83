#pragma once
// The path of a connection from the source centre A through the begin point B to the end
// point E, as pen steps (move to, line to with a colour) that a painter replays exactly:
// a vertical or horizontal line, a straight line drawn column by column, or arc pieces of
// the circle through A, B and E; each with its red end segment and red arrowhead.
// Every coordinate passed in must lie within the 32-bit range the records store.
#include <cstdint>
#include <optional>
#include <vector>

#include "diagram/geometry.h"

namespace tavo {

enum class Ink { Blue, Red };

struct PenStep {
    enum class Op { MoveTo, LineTo };
    Op op = Op::MoveTo;
    Point to;
    Ink ink = Ink::Blue;  // colour of the line a LineTo draws
    bool operator==(const PenStep&) const = default;
};

// The canvas columns a painter can show. Lines and arcs are drawn one step per column, so
// only these columns (and one beyond each side, for the segments that enter them) are
// produced: a connection between far-apart points read from a file stays cheap.
// Both bounds must lie well inside the 64-bit range.
struct ColumnSpan {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

enum class ConectionShape { Vertical, Horizontal, VerticalAndHorizontal, Straight, Arc };
ConectionShape conectionShape(Point A, Point B, Point E);

struct ArcCircle {
    Point centre;
    std::int64_t radius = 0;
};

// The circle through A, B and E with its centre and radius rounded as the diagram draws
// it. None when the three points admit no such circle, or when its centre lies so far out
// (beyond 2^45 pixels, only for near-collinear points far out on the canvas) that what
// could show of it is no arc any more; such a connection is then left undrawn, as one
// whose points admit no circle.
std::optional<ArcCircle> arcCircle(Point A, Point B, Point E);

struct ArcPiece {
    Point from;
    Point to;
    bool upper = true;  // the half above the centre's horizontal line
    bool operator==(const ArcPiece&) const = default;
};

// The pieces from B to E by the quadrants of B and E around the centre (see squarepart
// for a point on an axis): one piece within a half, or two meeting at an extreme.
std::vector<ArcPiece> arcPieces(const ArcCircle& circle, Point B, Point E);

// The three red lines of an arrowhead at E whose base is `base`.
void appendArrowhead(Point E, Point base, std::vector<PenStep>& out);

// One arc piece, with its arrowhead when a column lies at a rounded distance 8 or 9 of E.
void appendArcPiece(const ArcCircle& circle, const ArcPiece& piece, Point E, ColumnSpan visible,
                    std::vector<PenStep>& out);

// The whole connection; `out` is cleared first. The pen is blue after the last step.
void routeConection(Point A, Point B, Point E, ColumnSpan visible, std::vector<PenStep>& out);
std::vector<PenStep> routeConection(Point A, Point B, Point E, ColumnSpan visible);

}  // namespace tavo

#include "diagram/moves.h"

#include "diagram/exact_math.h"

namespace tavo {

namespace {

void shift(std::int32_t& v, std::int64_t by) {
    v = saturate32(static_cast<Wide>(v) + by);
}

bool followWithin(std::int32_t& offset, std::int64_t& ref, std::int64_t mouse, std::int32_t lo,
                  std::int32_t hi) {
    const Wide moved = static_cast<Wide>(offset) + (static_cast<Wide>(mouse) - ref);
    if (moved < lo || moved > hi) return false;
    offset = static_cast<std::int32_t>(moved);
    ref = mouse;
    return true;
}

}  // namespace

void moveDiagram(Diagram& d, std::int64_t dx, std::int64_t dy) {
    for (auto& e : d.Elements) {
        shift(e.CenterX, dx);
        shift(e.CenterY, dy);
    }
    for (auto& c : d.Conections) {
        shift(c.FromCenterX, dx);
        shift(c.FromCenterY, dy);
        shift(c.BeginX, dx);
        shift(c.BeginY, dy);
        shift(c.EndX, dx);
        shift(c.EndY, dy);
    }
}

void moveElement(Diagram& d, std::int32_t i, std::int64_t dx, std::int64_t dy) {
    if (!d.hasElement(i)) return;
    TElement& e = d.Elements[static_cast<std::size_t>(i)];
    shift(e.CenterX, dx);
    shift(e.CenterY, dy);
    for (auto& c : d.Conections) {
        if (c.FromE == i) {
            shift(c.FromCenterX, dx);
            shift(c.FromCenterY, dy);
            shift(c.BeginX, dx);
            shift(c.BeginY, dy);
        }
        if (c.ToE == i) {
            shift(c.EndX, dx);
            shift(c.EndY, dy);
        }
    }
}

bool dragLabel(Diagram& d, std::int32_t i, std::int64_t& refX, std::int64_t& refY, std::int64_t x,
               std::int64_t y) {
    if (!d.hasElement(i)) return false;
    TElement& e = d.Elements[static_cast<std::size_t>(i)];
    const bool movedX = followWithin(e.nameDX, refX, x, kLabelLeftmost, kLabelRightmost);
    const bool movedY = followWithin(e.nameDY, refY, y, kLabelTopmost, kLabelBottommost);
    return movedX || movedY;
}

}  // namespace tavo

#pragma once
// Builds diagrams for tests through the same rules the mouse editing uses.
#include <cstdint>
#include <string_view>

#include "diagram/geometry.h"
#include "diagram/links.h"

namespace tavo::testing {

struct DiagramBuilder {
    Diagram d;

    std::int32_t add(std::string_view kind, std::int32_t x, std::int32_t y) {
        return InsertElement(d, kind, x, y, "Element ");
    }

    // A connection whose ends lie on the outlines facing each other.
    LinkOutcome link(std::int32_t from, std::int32_t to) {
        const TElement& a = d.Elements[static_cast<std::size_t>(from)];
        const TElement& b = d.Elements[static_cast<std::size_t>(to)];
        const Point begin = FindCrossPoint(d, from, b.CenterX, b.CenterY);
        const Point end = FindCrossPoint(d, to, a.CenterX, a.CenterY);
        return InsertConection(
            d, {a.CenterX, a.CenterY, static_cast<std::int32_t>(begin.x),
                static_cast<std::int32_t>(begin.y), static_cast<std::int32_t>(end.x),
                static_cast<std::int32_t>(end.y), from, to});
    }
};

}  // namespace tavo::testing

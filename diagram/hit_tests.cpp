#include "diagram/hit_tests.h"

namespace tavo {

namespace {

bool within(std::int64_t v, std::int64_t from, std::int64_t to) {
    return v >= from && v <= to;
}

bool near(std::int64_t x, std::int64_t y, std::int64_t px, std::int64_t py) {
    return within(x, px - 3, px + 3) && within(y, py - 3, py + 3);
}

template <typename List, typename Hit>
std::int32_t firstHit(const List& list, Hit hit) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (hit(list[i])) return static_cast<std::int32_t>(i);
    return -1;
}

}  // namespace

std::int32_t GetElementXY(const Diagram& d, std::int64_t DownX, std::int64_t DownY) {
    return firstHit(d.Elements, [&](const TElement& e) {
        return within(DownX, std::int64_t{e.CenterX} - d.HalfX,
                      std::int64_t{e.CenterX} + d.HalfX) &&
               within(DownY, std::int64_t{e.CenterY} - d.HalfY, std::int64_t{e.CenterY} + d.HalfY);
    });
}

std::int32_t GetCrossPointXY(const Diagram& d, std::int64_t x, std::int64_t y) {
    return firstHit(d.Conections,
                    [&](const TConection& c) { return near(x, y, c.BeginX, c.BeginY); });
}

std::int32_t GetCrossToPointXY(const Diagram& d, std::int64_t x, std::int64_t y) {
    return firstHit(d.Conections, [&](const TConection& c) { return near(x, y, c.EndX, c.EndY); });
}

std::int32_t GetElementName(const Diagram& d, std::int64_t x, std::int64_t y) {
    return firstHit(d.Elements, [&](const TElement& e) {
        const std::int64_t left = std::int64_t{e.CenterX} + e.nameDX;
        const std::int64_t top = std::int64_t{e.CenterY} + e.nameDY;
        return within(x, left, left + 40) && within(y, top, top + 12);
    });
}

}  // namespace tavo

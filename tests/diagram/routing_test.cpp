#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "diagram/routing.h"

using namespace tavo;

namespace {

constexpr ColumnSpan kCanvas{-2000, 4000};

PenStep moveTo(Point p) {
    return {PenStep::Op::MoveTo, p, Ink::Blue};
}
PenStep blue(Point p) {
    return {PenStep::Op::LineTo, p, Ink::Blue};
}
PenStep red(Point p) {
    return {PenStep::Op::LineTo, p, Ink::Red};
}

struct Segment {
    Point from;
    Point to;
    Ink ink;
    bool operator==(const Segment&) const = default;
};

// The lines a painter draws from the steps, each from the pen position before it.
std::vector<Segment> segments(const std::vector<PenStep>& steps) {
    std::vector<Segment> out;
    Point pen;
    for (const PenStep& s : steps) {
        if (s.op == PenStep::Op::LineTo) out.push_back({pen, s.to, s.ink});
        pen = s.to;
    }
    return out;
}

std::vector<Segment> touching(const std::vector<Segment>& all, ColumnSpan span) {
    std::vector<Segment> out;
    for (const Segment& s : all)
        if (std::min(s.from.x, s.to.x) <= span.last && std::max(s.from.x, s.to.x) >= span.first)
            out.push_back(s);
    return out;
}

std::vector<PenStep> tail(const std::vector<PenStep>& steps, std::size_t n) {
    return {steps.end() - static_cast<long>(std::min(n, steps.size())), steps.end()};
}

}  // namespace

TEST(RouteTest, AHorizontalConnectionToTheRightEndsInTenRedPixelsAndAnArrow) {
    const auto steps = routeConection({100, 100}, {120, 100}, {280, 100}, kCanvas);
    const std::vector<PenStep> expected{moveTo({120, 100}), blue({270, 100}), red({280, 100}),
                                        red({272, 97}),     red({272, 103}),  red({280, 100})};
    EXPECT_EQ(steps, expected);
}

TEST(RouteTest, AHorizontalConnectionToTheLeftMirrorsIt) {
    const auto steps = routeConection({300, 50}, {280, 50}, {120, 50}, kCanvas);
    const std::vector<PenStep> expected{moveTo({280, 50}), blue({130, 50}), red({120, 50}),
                                        red({128, 47}),    red({128, 53}),  red({120, 50})};
    EXPECT_EQ(steps, expected);
}

TEST(RouteTest, VerticalConnectionsPointUpOrDown) {
    EXPECT_EQ(routeConection({10, 10}, {10, 30}, {10, 200}, kCanvas),
              (std::vector<PenStep>{moveTo({10, 30}), blue({10, 190}), red({10, 200}),
                                    red({7, 192}), red({13, 192}), red({10, 200})}));
    EXPECT_EQ(routeConection({10, 300}, {10, 280}, {10, 120}, kCanvas),
              (std::vector<PenStep>{moveTo({10, 280}), blue({10, 130}), red({10, 120}),
                                    red({7, 128}), red({13, 128}), red({10, 120})}));
}

TEST(RouteTest, OnePointDrawsBothAxisCases) {
    const auto steps = routeConection({5, 5}, {5, 5}, {5, 5}, kCanvas);
    EXPECT_EQ(conectionShape({5, 5}, {5, 5}, {5, 5}), ConectionShape::VerticalAndHorizontal);
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[1], blue({5, 15}));
    EXPECT_EQ(steps[7], blue({15, 5}));
}

TEST(RouteTest, AStraightDiagonalIsRedOnlyNearTheEnd) {
    const auto steps = routeConection({0, 0}, {20, 20}, {100, 100}, kCanvas);
    ASSERT_EQ(conectionShape({0, 0}, {20, 20}, {100, 100}), ConectionShape::Straight);
    ASSERT_EQ(steps.size(), 1u + 81u + 4u);
    EXPECT_EQ(steps[0], moveTo({20, 20}));
    EXPECT_EQ(steps[1], blue({20, 20}));
    EXPECT_EQ(steps[78], blue({97, 97}));  // squared distance 18
    EXPECT_EQ(steps[79], red({98, 98}));   // 8
    EXPECT_EQ(steps[81], red({100, 100}));
    // The base at squared distance 8 is within 6 rows of E, so the wings stand upright.
    EXPECT_EQ(tail(steps, 4), (std::vector<PenStep>{moveTo({100, 100}), red({98, 95}),
                                                    red({98, 101}), red({100, 100})}));
}

TEST(RouteTest, AStraightLineWithoutAColumnAtEightOrNineHasNoArrowhead) {
    const auto steps = routeConection({0, 0}, {10, 20}, {50, 100}, kCanvas);
    ASSERT_EQ(steps.size(), 1u + 41u);
    EXPECT_EQ(steps[39], blue({48, 96}));  // squared distance 20
    EXPECT_EQ(steps[40], red({49, 98}));   // 5
    EXPECT_EQ(steps[41], red({50, 100}));
}

TEST(RouteTest, AStraightLineToTheLeftStartsRedAtTheEnd) {
    const auto steps = routeConection({100, 100}, {80, 80}, {0, 0}, kCanvas);
    EXPECT_EQ(steps[0], moveTo({0, 0}));
    EXPECT_EQ(steps[1], red({0, 0}));
    EXPECT_EQ(steps[3], red({2, 2}));   // 8
    EXPECT_EQ(steps[4], blue({3, 3}));  // 18
    EXPECT_EQ(steps[81], blue({80, 80}));
    EXPECT_EQ(tail(steps, 4),
              (std::vector<PenStep>{moveTo({0, 0}), red({2, -1}), red({2, 5}), red({0, 0})}));
}

TEST(RouteTest, BeginAndEndAtOnePointDrawNothing) {
    EXPECT_TRUE(routeConection({0, 0}, {10, 10}, {10, 10}, kCanvas).empty());
}

TEST(ArcTest, TheCircleThroughThreePoints) {
    const auto circle = arcCircle({0, 0}, {20, 0}, {20, 40});
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->centre, (Point{10, 20}));
    EXPECT_EQ(circle->radius, 22);
    EXPECT_FALSE(arcCircle({0, 0}, {0, 10}, {0, 30}));
}

TEST(ArcTest, BothPointsInOneHalfMakeOnePiece) {
    const ArcCircle c{{0, 0}, 50};
    EXPECT_EQ(arcPieces(c, {30, -40}, {-30, -40}),
              (std::vector<ArcPiece>{{{30, -40}, {-30, -40}, true}}));
    EXPECT_EQ(arcPieces(c, {-40, 30}, {40, 30}),
              (std::vector<ArcPiece>{{{-40, 30}, {40, 30}, false}}));
}

struct RoutingCase {
    const char* name;
    Point B;
    Point E;
    bool throughLeft;
};

class ArcRoutingTest : public ::testing::TestWithParam<RoutingCase> {};

TEST_P(ArcRoutingTest, GoesThroughTheChosenExtreme) {
    const ArcCircle c{{0, 0}, 50};
    const auto& p = GetParam();
    const bool bUpper = p.B.y < 0;
    const Point U = bUpper ? p.B : p.E;
    const Point L = bUpper ? p.E : p.B;
    const Point extreme{p.throughLeft ? -50 : 50, 0};
    EXPECT_EQ(arcPieces(c, p.B, p.E),
              (std::vector<ArcPiece>{{U, extreme, true}, {extreme, L, false}}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArcRoutingTest,
    ::testing::Values(RoutingCase{"OneAndFour", {30, -40}, {40, 30}, false},
                      RoutingCase{"FourAndOne", {40, 30}, {30, -40}, false},
                      RoutingCase{"TwoAndThree", {-30, -40}, {-40, 30}, true},
                      RoutingCase{"OneAndThreeNearerLeft", {10, -49}, {-40, 30}, true},
                      RoutingCase{"OneAndThreeNearerRight", {40, -30}, {-10, 49}, false},
                      RoutingCase{"TwoAndFourNearerLeft", {-40, -30}, {10, 49}, true},
                      RoutingCase{"TwoAndFourNearerRight", {-10, -49}, {40, 30}, false},
                      // On the vertical axis a point counts as right; the table's tie rule
                      // then picks the side the left quadrant would have picked too.
                      RoutingCase{"TopOfTheCircleToThree", {0, -50}, {-30, 40}, true},
                      RoutingCase{"TopOfTheCircleToFour", {0, -50}, {30, 40}, false},
                      RoutingCase{"OneToTheBottom", {30, -40}, {0, 50}, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ArcTest, AnEndOnTheHorizontalAxisCountsAsBelow) {
    const ArcCircle c{{0, 0}, 50};
    EXPECT_EQ(arcPieces(c, {50, 0}, {-50, 0}), (std::vector<ArcPiece>{{{50, 0}, {-50, 0}, false}}));
    EXPECT_EQ(arcPieces(c, {30, -40}, {50, 0}),
              (std::vector<ArcPiece>{{{30, -40}, {50, 0}, true}, {{50, 0}, {50, 0}, false}}));
}

TEST(ArcTest, APieceSweepsColumnsWithItsRedEndAndArrowhead) {
    const ArcCircle c{{0, 0}, 50};
    std::vector<PenStep> steps;
    appendArcPiece(c, {{-30, -40}, {30, -40}, true}, {30, -40}, kCanvas, steps);
    ASSERT_EQ(steps.size(), 1u + 61u + 4u);
    EXPECT_EQ(steps[0], moveTo({-30, -40}));
    EXPECT_EQ(steps[1], blue({-30, -40}));
    EXPECT_EQ(steps[31], blue({0, -50}));
    EXPECT_EQ(steps[52], blue({21, -45}));  // at a distance of 10.3 from E
    EXPECT_EQ(steps[53], red({22, -45}));   // 9.43
    EXPECT_EQ(steps[61], red({30, -40}));
    // The first column at a rounded distance of 8 or 9 is 22; it lies 5 rows from E.
    EXPECT_EQ(tail(steps, 4), (std::vector<PenStep>{moveTo({30, -40}), red({19, -45}),
                                                    red({25, -45}), red({30, -40})}));
}

TEST(ArcTest, ASteepApproachWithoutAColumnAtEightOrNineHasNoArrowhead) {
    const ArcCircle c{{0, 0}, 50};
    std::vector<PenStep> steps;
    appendArcPiece(c, {{-50, 0}, {50, 0}, true}, {50, 0}, kCanvas, steps);
    const bool hasArrowhead = std::count_if(steps.begin(), steps.end(), [](const PenStep& s) {
                                  return s.op == PenStep::Op::MoveTo;
                              }) > 1;
    EXPECT_FALSE(hasArrowhead);
    EXPECT_EQ(steps.back(), red({50, 0}));
}

TEST(ArcTest, AWholeConnectionThroughAnExtreme) {
    const auto steps = routeConection({0, 0}, {20, 0}, {20, 40}, kCanvas);
    ASSERT_EQ(conectionShape({0, 0}, {20, 0}, {20, 40}), ConectionShape::Arc);
    // Upper piece from B to the right extreme (32, 20), lower piece from there to E.
    EXPECT_EQ(steps.front(), moveTo({20, 0}));
    const auto second = std::find(steps.begin() + 1, steps.end(), moveTo({20, 40}));
    ASSERT_NE(second, steps.end());
    EXPECT_EQ(*(second + 1), red({20, 40}));
}

// Clipping to the visible columns must not change a single visible segment.
TEST(ClippingTest, VisibleSegmentsAreThoseOfTheWholePath) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-300, 300);
    const ColumnSpan window{-40, 25};
    for (int round = 0; round < 3000; ++round) {
        const Point A{coordinate(random), coordinate(random)};
        const Point B{coordinate(random), coordinate(random)};
        const Point E{coordinate(random), coordinate(random)};
        const auto all = segments(routeConection(A, B, E, {-1000000, 1000000}));
        const auto clipped = segments(routeConection(A, B, E, window));
        ASSERT_EQ(touching(clipped, window), touching(all, window)) << round;
    }
}

TEST(ClippingTest, FarApartPointsStayCheap) {
    constexpr std::int32_t big = 2147483647;
    const std::vector<std::vector<Point>> cases{
        {{-big, 0}, {-big + 20, 1}, {big, 3}},
        {{0, 0}, {big, -big}, {-big, big - 1}},
        {{-big, -big}, {big, big}, {big - 1, -big}},
        {{0, 0}, {1, 1}, {big, big}},
    };
    for (const auto& p : cases) {
        const auto steps = routeConection(p[0], p[1], p[2], {0, 1000});
        EXPECT_LT(steps.size(), 4100u);
    }
}

#include <gtest/gtest.h>

#include "diagram/geometry.h"
#include "diagram/hit_tests.h"
#include "diagram/links.h"

using namespace tavo;

namespace {

Diagram oneElement(std::string_view kind) {
    Diagram d;
    InsertElement(d, kind, 100, 100, "Element ");
    return d;
}

}  // namespace

struct CrossCase {
    const char* name;
    std::string_view kind;
    Point mouse;
    Point cross;
};

class FindCrossPointTest : public ::testing::TestWithParam<CrossCase> {};

TEST_P(FindCrossPointTest, LeavesTheOutlineTowardsTheMouse) {
    const auto& c = GetParam();
    EXPECT_EQ(FindCrossPoint(oneElement(c.kind), 0, c.mouse.x, c.mouse.y), c.cross);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FindCrossPointTest,
    ::testing::Values(
        // Straight up, down, left and right, the same for every outline.
        CrossCase{"AboveOnAxis", kConstKind, {100, 40}, {100, 80}},
        CrossCase{"AtTheCentre", kVarKind, {100, 100}, {100, 80}},
        CrossCase{"BelowOnAxis", kStateKind, {100, 101}, {100, 120}},
        CrossCase{"LeftOnAxis", kVarKind, {-5, 100}, {80, 100}},
        CrossCase{"RightOnAxis", kListedKind, {300, 100}, {120, 100}},
        CrossCase{"CircleDiagonal", kConstKind, {200, 200}, {114, 114}},
        CrossCase{"CircleThreeFourFive", kListedKind, {130, 60}, {112, 84}},
        CrossCase{"SquareTopEdge", kStateKind, {110, 50}, {104, 80}},
        CrossCase{"SquareHalfGoesToEven", kStateKind, {105, 92}, {112, 80}},
        CrossCase{"SquareOtherHalfGoesToEven", kStateKind, {107, 92}, {118, 80}},
        CrossCase{"SquareRightSide", kStateKind, {200, 110}, {120, 102}},
        CrossCase{"SquareLeftSide", kStateKind, {0, 90}, {80, 98}},
        CrossCase{"SquareBottomEdge", kStateKind, {90, 200}, {98, 120}},
        CrossCase{"DiamondRightAbove", kVarKind, {150, 50}, {110, 90}},
        CrossCase{"DiamondRightBelow", kVarKind, {130, 110}, {115, 105}},
        CrossCase{"DiamondLeftAbove", kVarKind, {70, 90}, {85, 95}},
        CrossCase{"DiamondLeftBelow", kVarKind, {70, 110}, {85, 105}},
        CrossCase{"DiamondSteepRayNearTheTip", kVarKind, {99, 200}, {100, 120}},
        CrossCase{"DiamondSteepRay", kVarKind, {110, 70}, {105, 85}},
        CrossCase{"DiamondSteepRayNearTheTopTip", kVarKind, {101, 60}, {100, 80}}),
    [](const auto& test) { return std::string(test.param.name); });

struct CentredCrossCase {
    const char* name;
    std::string_view kind;
    Point centre;
    Point offset;  // of the mouse from the centre
    Point cross;
};

class CrossPointRoundingTest : public ::testing::TestWithParam<CentredCrossCase> {};

// The crossing's coordinates are rounded as they stand, halves to the even pixel; the
// offset from the centre is not rounded on its own. So an odd and an even centre with the
// same ray can land one pixel apart.
TEST_P(CrossPointRoundingTest, RoundsTheCoordinateNotTheOffset) {
    const auto& c = GetParam();
    Diagram d;
    InsertElement(d, c.kind, static_cast<std::int32_t>(c.centre.x),
                  static_cast<std::int32_t>(c.centre.y), "Element ");
    EXPECT_EQ(FindCrossPoint(d, 0, c.centre.x + c.offset.x, c.centre.y + c.offset.y), c.cross);
}

INSTANTIATE_TEST_SUITE_P(
    Centres, CrossPointRoundingTest,
    ::testing::Values(
        // Top edge: x = a + 12.5.
        CentredCrossCase{"SquareTopEvenCentre", kStateKind, {100, 100}, {5, -8}, {112, 80}},
        CentredCrossCase{"SquareTopOddCentre", kStateKind, {101, 101}, {5, -8}, {114, 81}},
        // Right side: y = b + 12.5.
        CentredCrossCase{"SquareSideEvenCentre", kStateKind, {100, 100}, {8, 5}, {120, 112}},
        CentredCrossCase{"SquareSideOddCentre", kStateKind, {101, 101}, {8, 5}, {121, 114}},
        // Left side, y = b - 2.5.
        CentredCrossCase{"SquareLeftOddCentre", kStateKind, {-7, 3}, {-8, -1}, {-27, 0}},
        // Diamond: x = a + 17.5, then y from the rounded x.
        CentredCrossCase{"DiamondEvenCentre", kVarKind, {100, 100}, {7, -1}, {118, 97}},
        CentredCrossCase{"DiamondOddCentre", kVarKind, {101, 101}, {7, -1}, {118, 99}},
        // A steep ray takes x first too: x = a + 2.5, y = b - 7 (x - a).
        CentredCrossCase{"DiamondSteepEvenCentre", kVarKind, {100, 100}, {1, -7}, {102, 86}},
        CentredCrossCase{"DiamondSteepOddCentre", kVarKind, {101, 101}, {1, -7}, {104, 80}},
        // x would round to the centre's column and put the crossing on the centre: y is
        // rounded first, y = b - 19.51, and x taken from it, x = a + 0.5.
        CentredCrossCase{"DiamondNearTipEvenCentre", kVarKind, {100, 100}, {1, -40}, {100, 80}},
        CentredCrossCase{"DiamondNearTipOddCentre", kVarKind, {101, 101}, {1, -40}, {102, 81}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FindCrossPointTest, NoElementGivesThePointItself) {
    EXPECT_EQ(FindCrossPoint(Diagram{}, 0, 7, 8), (Point{7, 8}));
}

TEST(FindCrossPointTest, FarOffPointsAndCentresStayExact) {
    Diagram d;
    InsertElement(d, kStateKind, 2147483647, -2147483647 - 1, "Element ");
    EXPECT_EQ(FindCrossPoint(d, 0, -2147483647 - 1, 2147483647), (Point{2147483627, -2147483628}));
}

struct QuadrantCase {
    Point p;
    int quadrant;
};

class SquarepartTest : public ::testing::TestWithParam<QuadrantCase> {};

TEST_P(SquarepartTest, NamesTheQuadrant) {
    EXPECT_EQ(squarepart(10, 10, GetParam().p.x, GetParam().p.y), GetParam().quadrant);
}

// On an axis: the vertical line counts as right, the horizontal line as below.
INSTANTIATE_TEST_SUITE_P(ScreenQuadrants, SquarepartTest,
                         ::testing::Values(QuadrantCase{{11, 9}, 1}, QuadrantCase{{9, 9}, 2},
                                           QuadrantCase{{9, 11}, 3}, QuadrantCase{{11, 11}, 4},
                                           QuadrantCase{{10, 0}, 1}, QuadrantCase{{10, 20}, 4},
                                           QuadrantCase{{0, 10}, 3}, QuadrantCase{{20, 10}, 4},
                                           QuadrantCase{{10, 10}, 4}));

TEST(KhoangcachTest, IsTheStraightDistance) {
    EXPECT_DOUBLE_EQ(khoangcach(1, 2, 4, 6), 5.0);
}

TEST(HitTest, TheElementBoxIncludesItsEdgesAndTheFirstMatchWins) {
    Diagram d;
    InsertElement(d, kVarKind, 100, 100, "Element ");
    InsertElement(d, kConstKind, 130, 100, "Element ");
    EXPECT_EQ(GetElementXY(d, 80, 120), 0);   // a corner of the diamond's box
    EXPECT_EQ(GetElementXY(d, 115, 100), 0);  // in both boxes
    EXPECT_EQ(GetElementXY(d, 150, 80), 1);
    EXPECT_EQ(GetElementXY(d, 151, 100), -1);
    EXPECT_EQ(GetElementXY(d, 100, 79), -1);
}

TEST(HitTest, LabelsHaveAFixedBox) {
    Diagram d;
    InsertElement(d, kStateKind, 100, 100, "A much longer element name than forty pixels ");
    EXPECT_EQ(GetElementName(d, 80, 120), 0);
    EXPECT_EQ(GetElementName(d, 120, 132), 0);
    EXPECT_EQ(GetElementName(d, 121, 125), -1);
    EXPECT_EQ(GetElementName(d, 100, 133), -1);
}

TEST(HitTest, ConnectionEndsAreHitWithinThreePixels) {
    Diagram d;
    d.Conections = {{0, 0, 20, 30, 200, 300, 0, 1}, {0, 0, 21, 31, 20, 30, 0, 1}};
    EXPECT_EQ(GetCrossPointXY(d, 23, 27), 0);
    EXPECT_EQ(GetCrossPointXY(d, 24, 33), 1);
    EXPECT_EQ(GetCrossPointXY(d, 25, 30), -1);
    EXPECT_EQ(GetCrossToPointXY(d, 17, 33), 1);
    EXPECT_EQ(GetCrossToPointXY(d, 203, 297), 0);
    EXPECT_EQ(GetCrossToPointXY(d, 204, 300), -1);
}

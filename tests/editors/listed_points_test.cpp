#include <gtest/gtest.h>

#include "editors/listed_points.h"
#include "tests/editors/column_text.h"

using namespace tavo::editors;

struct SeparatorCase {
    std::string separator;
    Pairs grid;
    ListedPoints points;
};

class PointsFromColumnsTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(PointsFromColumnsTest, ColumnsThatReadBecomePoints) {
    const SeparatorCase& c = GetParam();
    EXPECT_EQ(pointsFromColumns(gridOf(c.grid), c.separator), c.points);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointsFromColumnsTest,
    ::testing::Values(SeparatorCase{".", {{"0", "1"}, {"x", "2"}, {"5", "3"}}, {{0, 5}, {1, 3}}},
                      SeparatorCase{".", {{"2.5", "-1.25"}, {"1", ""}}, {{2.5}, {-1.25}}},
                      SeparatorCase{",", {{"2,5", "1e3"}, {"2.5", "7"}}, {{2.5}, {1000}}},
                      // Neither sorted nor checked for order.
                      SeparatorCase{
                          ".", {{"9", "1"}, {"3", "2"}, {"3", "4"}}, {{9, 3, 3}, {1, 2, 4}}},
                      SeparatorCase{".", {{"a", "1"}, {"", ""}}, {{0}, {0}}},
                      SeparatorCase{",", {{"", ""}}, {{0}, {0}}}));

TEST(PointText, ShortestTextInTheUsersFormat) {
    EXPECT_EQ(pointText(0.1, "."), QStringLiteral("0.1"));
    EXPECT_EQ(pointText(0.1, ","), QStringLiteral("0,1"));
    EXPECT_EQ(pointText(-3, ","), QStringLiteral("-3"));
    EXPECT_EQ(pointText(1.0 / 3, "."), QStringLiteral("0.333333333333333"));
}

TEST(ColumnsFromPoints, OneColumnPerPointAndWritesReadBack) {
    const ListedPoints points{{0, 1.5, 1e20}, {2, -0.25, 7}};
    for (const std::string separator : {".", ","}) {
        const PointColumns grid = columnsFromPoints(points, separator);
        EXPECT_EQ(grid.count(), 3);
        EXPECT_EQ(pointsFromColumns(grid, separator), points);
    }
    EXPECT_EQ(pairsOf(columnsFromPoints({{0, 1.5}, {2, -0.25}}, ",")),
              (Pairs{{"0", "2"}, {"1,5", "-0,25"}}));
}

TEST(ColumnsFromPoints, NoPointGivesOneEmptyColumn) {
    EXPECT_EQ(pairsOf(columnsFromPoints({}, ".")), (Pairs{{"", ""}}));
}

struct SwitchCase {
    const char* lfcalc;
    int count;
    std::array<bool, 3> switches;
};

class SwitchesTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchesTest, PlusTicksExceptWithASinglePoint) {
    const SwitchCase& c = GetParam();
    EXPECT_EQ(switchesFromLFCalc(QString::fromLatin1(c.lfcalc), c.count), c.switches);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchesTest,
                         ::testing::Values(SwitchCase{"+++", 5, {true, true, true}},
                                           SwitchCase{"+++", 1, {false, false, false}},
                                           SwitchCase{"+-+", 2, {true, false, true}},
                                           SwitchCase{"+", 3, {true, false, false}},
                                           SwitchCase{"", 3, {false, false, false}},
                                           SwitchCase{"x+?", 3, {false, true, false}}));

TEST(Switches, WrittenAsPlusAndMinus) {
    EXPECT_EQ(lfcalcFromSwitches({true, false, true}), QStringLiteral("+-+"));
    EXPECT_EQ(lfcalcFromSwitches({false, false, false}), QStringLiteral("---"));
    EXPECT_FALSE(switchesAllowed(1));
    EXPECT_TRUE(switchesAllowed(2));
}

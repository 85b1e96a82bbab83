#include <gtest/gtest.h>

#include "tests/editors/column_text.h"

using namespace tavo::editors;

TEST(PointColumns, StartsWithOneEmptyPoint) {
    const PointColumns grid;
    EXPECT_EQ(grid.count(), 1);
    EXPECT_EQ(pairsOf(grid), (Pairs{{"", ""}}));
}

TEST(PointColumns, ColumnsThatGoLoseTheirTextsAndNewOnesAreEmpty) {
    PointColumns grid = gridOf(numbered(5));
    grid.setColCount(3);
    grid.setColCount(6);
    EXPECT_EQ(pairsOf(grid), (Pairs{{"t1", "v1"}, {"t2", "v2"}, {"", ""}, {"", ""}, {"", ""}}));
}

struct InsertCase {
    int after;
    Pairs expected;
};

class InsertColumnsTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertColumnsTest, PutsEmptyColumnsAfterTheGivenOne) {
    PointColumns grid = gridOf(numbered(3));
    EXPECT_EQ(insertColumns(grid, 2, GetParam().after), 2);
    EXPECT_EQ(pairsOf(grid), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    AfterColumn, InsertColumnsTest,
    ::testing::Values(InsertCase{1, {{"t1", "v1"}, {"", ""}, {"", ""}, {"t2", "v2"}, {"t3", "v3"}}},
                      InsertCase{0, {{"", ""}, {"", ""}, {"t1", "v1"}, {"t2", "v2"}, {"t3", "v3"}}},
                      InsertCase{3, {{"t1", "v1"}, {"t2", "v2"}, {"t3", "v3"}, {"", ""}, {"", ""}}},
                      InsertCase{7,
                                 {{"t1", "v1"}, {"t2", "v2"}, {"t3", "v3"}, {"", ""}, {"", ""}}}));

TEST(InsertColumns, NeverGrowsPastTheLargestCount) {
    PointColumns grid;
    grid.setColCount(kMaxPoints);
    grid.times[1] = QStringLiteral("first");
    EXPECT_EQ(insertColumns(grid, 2'000'000'000, 0), 1);
    EXPECT_EQ(grid.count(), kMaxPoints);
    EXPECT_EQ(grid.times[2], QStringLiteral("first"));
    EXPECT_EQ(insertColumns(grid, 5, 0), 0);
    EXPECT_EQ(grid.count(), kMaxPoints);
}

struct DeleteCase {
    int amount;
    int from;
    bool changed;
    Pairs expected;
};

class DeleteColumnsTest : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteColumnsTest, DeletesTheColumnsThatExist) {
    PointColumns grid = gridOf(numbered(5));
    EXPECT_EQ(deleteColumns(grid, GetParam().amount, GetParam().from), GetParam().changed);
    EXPECT_EQ(pairsOf(grid), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    FromColumn, DeleteColumnsTest,
    ::testing::Values(
        DeleteCase{2, 2, true, {{"t1", "v1"}, {"t4", "v4"}, {"t5", "v5"}}},
        DeleteCase{3, 4, true, {{"t1", "v1"}, {"t2", "v2"}, {"t3", "v3"}}},
        DeleteCase{1, 5, true, {{"t1", "v1"}, {"t2", "v2"}, {"t3", "v3"}, {"t4", "v4"}}},
        DeleteCase{40, 5, true, {{"t1", "v1"}, {"t2", "v2"}, {"t3", "v3"}, {"t4", "v4"}}},
        DeleteCase{2, 6, false, numbered(5)},
        // Deleting every column keeps the first point's texts in the one that stays.
        DeleteCase{5, 1, true, {{"t1", "v1"}}}, DeleteCase{9, 1, true, {{"t1", "v1"}}}));

TEST(DeleteColumns, TheOnlyColumnStays) {
    PointColumns grid = gridOf(numbered(1));
    EXPECT_TRUE(deleteColumns(grid, 3, 1));
    EXPECT_EQ(pairsOf(grid), (Pairs{{"t1", "v1"}}));
}

TEST(ColumnsText, AllPointsAsTheProgramsOwnClipboardForm) {
    const PointColumns grid = gridOf({{"1", "10"}, {"2", "20"}, {"3", "30"}});
    EXPECT_EQ(allColumnsText(grid), QStringLiteral("1\t2\t3\r 10\t20\t30"));
}

TEST(ColumnsText, ChosenColumnsAndColumnsBeyondTheLastAreEmpty) {
    const PointColumns grid = gridOf({{"1", "10"}, {"2", "20"}, {"3", "30"}});
    EXPECT_EQ(columnsText(grid, 2, 2), QStringLiteral("2\t3\r 20\t30"));
    EXPECT_EQ(columnsText(grid, 3, 3), QStringLiteral("3\t\t\r 30\t\t"));
    EXPECT_EQ(columnsText(grid, 1, 1), QStringLiteral("1\r 10"));
}

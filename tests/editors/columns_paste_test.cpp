#include <gtest/gtest.h>

#include "editors/columns_paste.h"
#include "tests/editors/column_text.h"

using namespace tavo::editors;

namespace {

const QString kSheet = QStringLiteral("a\tb\tc\td\r\ne\tf\tg\th\r\n");

}  // namespace

TEST(PasteShape, CellsOfTheFirstLine) {
    EXPECT_EQ(firstLineCells(QString()), 1);
    EXPECT_EQ(firstLineCells(QStringLiteral("1")), 1);
    EXPECT_EQ(firstLineCells(kSheet), 4);
    EXPECT_EQ(firstLineCells(QStringLiteral("1\t2\r 10\t20\t30\t40")), 2);
}

struct AskCase {
    int top;
    int colCount;
    int left;
    int cells;
    bool asks;
};

class PasteAsksTest : public ::testing::TestWithParam<AskCase> {};

TEST_P(PasteAsksTest, OnlyFromTheTimeRowWhenTheLineDoesNotFit) {
    const AskCase& c = GetParam();
    EXPECT_EQ(pasteAsksToGrow(c.top, c.colCount, c.left, c.cells), c.asks);
}

INSTANTIATE_TEST_SUITE_P(Cases, PasteAsksTest,
                         ::testing::Values(AskCase{1, 3, 1, 4, true}, AskCase{1, 3, 1, 2, false},
                                           AskCase{1, 5, 1, 4, false}, AskCase{1, 5, 2, 4, true},
                                           AskCase{2, 3, 1, 4, false}));

TEST(PlainPaste, FirstTwoCellsOfEachLineIntoTwoColumns) {
    PointColumns grid = gridOf({{"1", "10"}, {"2", "20"}});
    plainPaste(grid, kSheet, 1, 1);
    EXPECT_EQ(pairsOf(grid), (Pairs{{"a", "e"}, {"b", "f"}}));
}

TEST(PlainPaste, TheProgramsOwnFormFromTheSecondColumn) {
    PointColumns grid = gridOf(numbered(3));
    plainPaste(grid, QStringLiteral("7\t8\r 70\t80"), 2, 1);
    EXPECT_EQ(pairsOf(grid), (Pairs{{"t1", "v1"}, {"7", "70"}, {"8", "80"}}));
}

TEST(PlainPaste, InTheValueRowOnlyTheFirstLineCounts) {
    PointColumns grid = gridOf(numbered(4));
    plainPaste(grid, kSheet, 1, 2);
    EXPECT_EQ(pairsOf(grid), (Pairs{{"t1", "a"}, {"t2", "b"}, {"t3", "c"}, {"t4", "d"}}));
}

TEST(PlainPaste, AnEmptySecondLineLeavesTheValuesAlone) {
    PointColumns grid = gridOf(numbered(2));
    plainPaste(grid, QStringLiteral("5\t6\r\n"), 1, 1);
    EXPECT_EQ(pairsOf(grid), (Pairs{{"5", "v1"}, {"6", "v2"}}));
}

TEST(PlainPaste, AnEmptyTextEmptiesTheSelectedCell) {
    PointColumns grid = gridOf(numbered(2));
    plainPaste(grid, QString(), 2, 2);
    EXPECT_EQ(pairsOf(grid), (Pairs{{"t1", "v1"}, {"t2", ""}}));
}

TEST(GrowingPaste, FillsBothLinesIntoTheGrownGrid) {
    PointColumns grid = gridOf(numbered(2));
    grid.setColCount(grownCount(1, firstLineCells(kSheet)) + 1);
    growingPaste(grid, kSheet, 1, 1);
    EXPECT_EQ(pairsOf(grid), (Pairs{{"a", "e"}, {"b", "f"}, {"c", "g"}, {"d", "h"}}));
}

TEST(GrowingPaste, ALastLineWithoutLineBreakFillsItsLastCell) {
    PointColumns grid = gridOf(numbered(1));
    grid.setColCount(3);
    growingPaste(grid, QStringLiteral("1\t2\r\n10\t20"), 1, 1);
    EXPECT_EQ(pairsOf(grid), (Pairs{{"1", "10"}, {"2", "20"}}));
}

TEST(GrowingPaste, StopsAtTheGridsEdgeAndBelowTheValueRow) {
    PointColumns grid = gridOf(numbered(3));
    growingPaste(grid, QStringLiteral("a\tb\r\nc\td\te\tf\r\nx\ty"), 2, 1);
    EXPECT_EQ(pairsOf(grid), (Pairs{{"t1", "v1"}, {"a", "c"}, {"b", "d"}}));
}

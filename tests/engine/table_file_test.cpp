#include <gtest/gtest.h>

#include "engine/table_file.h"

using namespace tavo;

namespace {

Table grid(std::int32_t rows, std::int32_t cols, std::int32_t fixedRows, std::int32_t fixedCols) {
    Table t{rows, cols, fixedRows, fixedCols, {}};
    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < cols; ++c)
            t.cells.push_back("c" + std::to_string(c) + "r" + std::to_string(r));
    return t;
}

}  // namespace

TEST(TableFileTest, TheTwoByTwoExampleIsTwentyBytes) {
    const Table t{2, 2, 1, 1, {"a", "b", "c", "d"}};
    const Bytes expected = {0x02, 0x02, 0x02, 0x02, 0x02, 0x01, 0x02, 0x01, 0x06, 0x01,
                            0x61, 0x06, 0x01, 0x62, 0x06, 0x01, 0x63, 0x06, 0x01, 0x64};
    EXPECT_EQ(writeTable(t), expected);
}

TEST(TableFileTest, ATableComesBackWithItsCountsAndCells) {
    Table t = grid(30, 20, 4, 1);
    t.cell(3, 7) = "Thời gian";
    int rowsSeen = 0;
    const Bytes bytes = writeTable(t, [&](std::int32_t) { ++rowsSeen; });
    EXPECT_EQ(rowsSeen, 30);
    const Table back = readTable(bytes);
    EXPECT_EQ(back.rowCount, 30);
    EXPECT_EQ(back.colCount, 20);
    EXPECT_EQ(back.fixedRows, 4);
    EXPECT_EQ(back.fixedCols, 1);
    EXPECT_EQ(back.cells, t.cells);
}

TEST(TableFileTest, BrokenFilesAreRefused) {
    const Bytes fixedNotBelowRows = writeTable(Table{2, 2, 2, 1, {"a", "b", "c", "d"}});
    EXPECT_THROW(readTable(fixedNotBelowRows), TableFormatError);
    Bytes truncated = writeTable(grid(3, 3, 1, 1));
    truncated.resize(truncated.size() - 3);
    EXPECT_THROW(readTable(truncated), EReadError);
    // Counts far beyond the bytes present must not be allocated.
    Bytes huge;
    TWriter w(huge);
    w.WriteInteger(2000000000);
    w.WriteInteger(2000000000);
    w.WriteInteger(1);
    w.WriteInteger(1);
    EXPECT_THROW(readTable(huge), EReadError);
    const Bytes notAnInteger = {0x09};
    EXPECT_THROW(readTable(notAnInteger), EReadError);
}

TEST(TableFileTest, CsvQuotesOnlyWhereNeeded) {
    const Table t{2, 2, 1, 1, {"a", "b,c", "say \"hi\"", "line\nbreak"}};
    EXPECT_EQ(tableToCsv(t), "a,\"b,c\"\n\"say \"\"hi\"\"\",\"line\nbreak\"\n");
}

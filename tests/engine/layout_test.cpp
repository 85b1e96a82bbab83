#include <gtest/gtest.h>

#include "engine/layout.h"
#include "engine/loader.h"
#include "engine/run.h"
#include "session/session_run.h"
#include "tests/engine/example_model.h"
#include "tests/engine/recorder_host.h"

using namespace tavo;

namespace {

std::unique_ptr<RecordedEngine> run(const std::vector<std::string>& lines,
                                    const std::string& language = "English",
                                    const std::string& separator = ".") {
    auto r = std::make_unique<RecordedEngine>(language);
    r->session.decimalSeparator = separator;
    loadtextmodellines(r->session, lines);
    EXPECT_TRUE(tinhtoanmohinh(r->session));
    return r;
}

}  // namespace

TEST(ResultLayoutTest, TheExampleModelFillsFourteenRowsOfEightColumns) {
    const auto r = run(exampleModelLines());
    const Table t = ResultLayout(r->session.model, r->session.terms, ".").table();
    EXPECT_EQ(t.rowCount, 14);
    EXPECT_EQ(t.colCount, 8);
    EXPECT_EQ(t.fixedRows, 4);
    EXPECT_EQ(t.fixedCols, 1);
    const std::vector<std::string> names = {"Calculation step", "Time", "pop",  "biendong_pop",
                                            "growth",           "r",    "kcap", "temp"};
    const std::vector<std::string> formulas = {"Expression =>",
                                               "0",
                                               "10",
                                               "growth",
                                               "if((temp>20))then(r*pop*(1-pop/kcap))else(0)",
                                               "0.3",
                                               "1000",
                                               "/-+-/0=20/5=25/10=22"};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(t.cell(c, 0), std::to_string(c));
        EXPECT_EQ(t.cell(c, 1), names[static_cast<std::size_t>(c)]);
        EXPECT_EQ(t.cell(c, 2), formulas[static_cast<std::size_t>(c)]);
    }
    EXPECT_EQ(t.cell(0, 3), "Initial value =>");
    EXPECT_EQ(t.cell(0, 5), "2");
    EXPECT_EQ(t.cell(1, 5), "2");
    EXPECT_EQ(t.cell(2, 5), "12.97");
    EXPECT_EQ(t.cell(4, 4), "2.97");
    EXPECT_EQ(t.cell(5, 13), "0.3");
    EXPECT_EQ(t.cell(7, 5), "22");
}

TEST(ResultLayoutTest, LabelsFollowTheLanguageAndNumbersTheSeparator) {
    const auto r = run(modelLines("0 1 0,5", {}, {}, {"s=0", "ds=0.25"}), "Vietnamese", ",");
    const ResultLayout layout(r->session.model, r->session.terms, ",");
    EXPECT_EQ(layout.colCount(), 4);
    EXPECT_EQ(layout.row(1)[0], "Bước tính toán");
    EXPECT_EQ(layout.row(1)[1], "Thời gian");
    EXPECT_EQ(layout.row(2)[0], "Biểu thức =>");
    EXPECT_EQ(layout.row(3)[0], "Giá trị ban đầu =>");
    EXPECT_EQ(layout.row(4)[1], "0,5");
    EXPECT_EQ(layout.row(4)[2], "0,125");
}

TEST(ResultLayoutTest, ASinglePointGivesFourRowsWithFixedRowsBelowTheCount) {
    const auto r = run(modelLines("0 0 1", {}, {}, {"s=12345678", "ds=0"}));
    const ResultLayout layout(r->session.model, r->session.terms, ".");
    EXPECT_EQ(layout.rowCount(), 4);
    EXPECT_EQ(layout.fixedRows(), 3);
    EXPECT_EQ(layout.row(3)[2], "1.234568E+0007");
    EXPECT_EQ(layout.row(3)[3], "0");
}

// Written row by row, the table and its CSV are the bytes of the whole table's writers,
// whatever the cells hold: commas and quotes, letters beyond ASCII, long formulas, and
// numbers with a comma as separator.
TEST(ResultLayoutTest, RowByRowOutputEqualsTheWholeTablesBytes) {
    std::string longFormula = "1";
    while (longFormula.size() < 300) longFormula += "+1";
    for (const char* separator : {".", ","}) {
        for (const char* language : {"English", "Vietnamese"}) {
            const auto r = run(modelLines("0 700 1", {"k\"q=2", "tốc=1/3"},
                                          {"x,y=k\"q*time/7", "w=" + longFormula},
                                          {"s=1", "ds=x,y-s/9", "t=0", "dt=" + std::string("0")}),
                               language, separator);
            const ResultLayout layout(r->session.model, r->session.terms, separator);
            const Table table = layout.table();
            std::string tbl, csv;
            int tblPieces = 0;
            writeTableRows(layout, [&](std::string_view piece) {
                tbl += piece;
                ++tblPieces;
            });
            writeCsvRows(layout, [&](std::string_view piece) { csv += piece; });
            const Bytes whole = writeTable(table);
            EXPECT_EQ(tbl, std::string(whole.begin(), whole.end()));
            EXPECT_EQ(csv, tableToCsv(table));
            EXPECT_EQ(tblPieces, 1);
        }
    }
}

TEST(ResultLayoutTest, ALongTableIsHandedOnInPieces) {
    const auto r = run(modelLines("0 40000 1", {}, {"g=time/3"}, {"s=1", "ds=g-s/9"}));
    const ResultLayout layout(r->session.model, r->session.terms, ".");
    std::string tbl;
    int pieces = 0;
    writeTableRows(layout, [&](std::string_view piece) {
        EXPECT_LE(piece.size(), (1u << 20) + 4096);
        tbl += piece;
        ++pieces;
    });
    const Bytes whole = writeTable(layout.table());
    EXPECT_EQ(tbl, std::string(whole.begin(), whole.end()));
    EXPECT_GT(pieces, 1);
}

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/ptm_file.h"
#include "engine/table_file.h"
#include "tests/cli/tavo_run_fixture.h"
#include "tests/engine/example_model.h"
#include "tests/support/zip_member.h"

namespace fs = std::filesystem;
using namespace tavo;
using tavo::testing::Outcome;
using tavo::testing::readFile;

namespace {

class TavoRunTest : public tavo::testing::TavoRunFixture {
  protected:
    fs::path writeModel(const std::string& name, const std::vector<std::string>& lines) {
        return write(name, writePtmLines(lines));
    }
};

}  // namespace

TEST_F(TavoRunTest, WritesTheResultsTableAsTblAndCsv) {
    const fs::path model = writeModel("model.ptm", exampleModelLines());
    const Outcome o = run(model.string() + " --table " + (dir / "out.tbl").string() + " --csv " +
                          (dir / "out.csv").string());
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_TRUE(o.err.empty());
    const std::string tbl = readFile(dir / "out.tbl");
    const Table table =
        readTable(std::span(reinterpret_cast<const std::uint8_t*>(tbl.data()), tbl.size()));
    EXPECT_EQ(table.rowCount, 14);
    EXPECT_EQ(table.colCount, 8);
    EXPECT_EQ(table.fixedRows, 4);
    EXPECT_EQ(table.fixedCols, 1);
    EXPECT_EQ(table.cell(2, 5), "12.97");
    EXPECT_EQ(table.cell(0, 1), "Calculation step");
    EXPECT_EQ(readFile(dir / "out.csv"), tableToCsv(table));
    EXPECT_EQ(fs::status(dir / "out.tbl").permissions() & fs::perms::others_read,
              fs::perms::others_read);
}

// The same cells as the table window's workbook, with the same writer: numbers as numbers.
TEST_F(TavoRunTest, WritesTheResultsAsAWorkbook) {
    const fs::path model = writeModel("model.ptm", exampleModelLines());
    const Outcome o =
        run(model.string() + " --xlsx " + (dir / "out.xlsx").string() + " --decimal-separator ,");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::string book = readFile(dir / "out.xlsx");
    const std::vector<std::uint8_t> bytes(book.begin(), book.end());
    const auto sheet = tavo::testing::zipMember(bytes, "xl/worksheets/sheet1.xml");
    ASSERT_TRUE(sheet);
    // Table row 5 (step 2, pop 12.97) is the sheet's row 6.
    EXPECT_NE(sheet->find("<c r=\"C6\"><v>12.97</v></c>"), std::string::npos) << *sheet;
    EXPECT_NE(sheet->find("<c r=\"A2\" t=\"s\">"), std::string::npos);
}

TEST_F(TavoRunTest, CsvToStandardOutputInVietnameseWithAComma) {
    const fs::path model =
        writeModel("model.ptm", modelLines("0 1 0,5", {}, {}, {"s=0", "ds=0.25"}));
    const Outcome o = run(model.string() + " --csv - --lang vi --decimal-separator ,");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_NE(o.out.find("Bước tính toán,Thời gian,s,ds\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\n1,\"0,5\",\"0,125\",\"0,25\"\n"), std::string::npos) << o.out;
}

// A long run is written row by row, in several pieces; the files hold the same table.
TEST_F(TavoRunTest, WritesALongTableThatItNeverHeldWhole) {
    const fs::path model = writeModel(
        "long.ptm", modelLines("0 30000 1", {"k=3"}, {"g=k*time/7"}, {"s=1", "ds=g-s/9"}));
    const Outcome o = run(model.string() + " --table " + (dir / "long.tbl").string() + " --csv " +
                          (dir / "long.csv").string() + " --decimal-separator ,");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::string tbl = readFile(dir / "long.tbl");
    EXPECT_GT(tbl.size(), 1u << 20);
    const Table table =
        readTable(std::span(reinterpret_cast<const std::uint8_t*>(tbl.data()), tbl.size()));
    EXPECT_EQ(table.rowCount, 30004);
    EXPECT_EQ(table.cell(0, 30003), "30000");
    EXPECT_EQ(table.cell(1, 30003), "30000");
    EXPECT_EQ(table.cell(5, 4), "3");  // the constant k in every row
    EXPECT_EQ(readFile(dir / "long.csv"), tableToCsv(table));
}

TEST_F(TavoRunTest, ReadsPlainTextModels) {
    std::string text = "\xEF\xBB\xBF";
    for (const std::string& line : exampleModelLines()) text += line + "\r\n";
    const fs::path model = write("model.TXT", text);
    const Outcome o = run(model.string() + " --csv -");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_NE(o.out.find("\n2,2,12.97,"), std::string::npos) << o.out;
}

struct FailureCase {
    std::string name;
    std::vector<std::string> lines;
    std::string arguments;
    int exitCode;
    std::string message;
};

class TavoRunFailureTest : public TavoRunTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TavoRunFailureTest, ReportsOnStandardError) {
    const FailureCase& c = GetParam();
    const fs::path model = writeModel("model.ptm", c.lines);
    std::string arguments = c.arguments;
    if (const auto at = arguments.find("MODEL"); at != std::string::npos)
        arguments.replace(at, 5, model.string());
    const Outcome o = run(arguments + " --table " + (dir / "out.tbl").string());
    EXPECT_EQ(o.exitCode, c.exitCode);
    EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(dir / "out.tbl"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TavoRunFailureTest,
    ::testing::Values(
        // The message stays the first line; where it happened follows on the second.
        FailureCase{"BrokenFrame",
                    {"[*]starttime=0", "[*]endtime=3", "[*]STEP=1"},
                    "MODEL",
                    1,
                    "Error in time frame of the model file!\nLine 3: [*]STEP=1\n"},
        FailureCase{"BrokenFormulaVietnamese", modelLines("0 3 1", {}, {"x=1/0"}, {"s=0", "ds=x"}),
                    "MODEL --lang vi", 1,
                    "Lỗi biểu thức đại số!\nYếu tố x = 1/0; bước 0, thời gian 0\n"},
        FailureCase{"MissingFile", {}, "/nonexistent/model.ptm", 1, "Can not read the model file!"},
        FailureCase{"NoModel", {}, "--lang en", 2, "usage:"},
        FailureCase{"UnknownOption", exampleModelLines(), "MODEL --fast", 2, "usage:"},
        FailureCase{"BadLanguage", exampleModelLines(), "MODEL --lang fr", 2, "usage:"},
        FailureCase{"BadSeparator", exampleModelLines(), "MODEL --decimal-separator ab", 2,
                    "usage:"},
        FailureCase{"MissingValue", exampleModelLines(), "MODEL --csv", 2, "usage:"},
        FailureCase{"TwoModels", exampleModelLines(), "MODEL MODEL", 2, "usage:"}),
    [](const auto& param) { return param.param.name; });

TEST_F(TavoRunTest, AnUnwritableTableIsAFailure) {
    const fs::path model = writeModel("model.ptm", exampleModelLines());
    const Outcome o = run(model.string() + " --table " + (dir / "missing" / "out.tbl").string());
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.err.find("Cannot write the file: "), std::string::npos) << o.err;
}

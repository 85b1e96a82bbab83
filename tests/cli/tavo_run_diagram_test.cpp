#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "diagram/export.h"
#include "diagram/vec_file.h"
#include "engine/ptm_file.h"
#include "tests/cli/tavo_run_fixture.h"
#include "tests/diagram/logistic_diagram.h"
#include "tests/engine/example_model.h"

namespace fs = std::filesystem;
using namespace tavo;
using tavo::testing::Outcome;
using tavo::testing::readFile;

namespace {

// The text model a modeller types for the logistic diagram, with its growth formula.
std::vector<std::string> typedLogisticModel() {
    std::vector<std::string> lines = exampleModelLines();
    for (std::string& line : lines) {
        if (line.rfind("[*]growth=", 0) == 0) line = "[*]growth=" + tavo::testing::kLogisticGrowth;
    }
    return lines;
}

class TavoRunDiagramTest : public tavo::testing::TavoRunFixture {
  protected:
    fs::path writeDiagram(const Diagram& d, const std::string& separator = ".") {
        return write("model.vec", writeVec(d, separator));
    }
};

const std::string kFrameArguments = " --start 0 --end 10 --step 1";

TEST_F(TavoRunDiagramTest, ADiagramGivesTheTableOfItsTextModel) {
    const fs::path diagram = writeDiagram(tavo::testing::logisticDiagram().d);
    const Outcome fromDiagram = run(diagram.string() + kFrameArguments + " --csv -");
    ASSERT_EQ(fromDiagram.exitCode, 0) << fromDiagram.err;
    EXPECT_TRUE(fromDiagram.err.empty()) << fromDiagram.err;
    EXPECT_NE(fromDiagram.out.find("\n2,2,12.97,"), std::string::npos) << fromDiagram.out;

    const fs::path typed = write("typed.ptm", writePtmLines(typedLogisticModel()));
    const Outcome fromText = run(typed.string() + " --csv -");
    ASSERT_EQ(fromText.exitCode, 0) << fromText.err;
    EXPECT_EQ(fromDiagram.out, fromText.out);
}

TEST_F(TavoRunDiagramTest, ExportsTheTextModelAndRunsNothingElse) {
    const Diagram d = tavo::testing::logisticDiagram().d;
    const fs::path diagram = writeDiagram(d);
    const fs::path ptm = dir / "out.ptm";
    const Outcome o = run(diagram.string() + " --export-ptm " + ptm.string() + kFrameArguments);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_TRUE(o.out.empty());
    EXPECT_TRUE(o.err.empty()) << o.err;
    const std::string written = readFile(ptm);
    const Bytes expected = exportPtm(d, {"0", "10", "1"}, ".");
    EXPECT_EQ(written, std::string(expected.begin(), expected.end()));

    const Outcome exported = run(ptm.string() + " --csv -");
    const Outcome direct = run(diagram.string() + kFrameArguments + " --csv -");
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, direct.out);
}

// With results asked for, the run comes first: a refused run writes nothing.
TEST_F(TavoRunDiagramTest, ExportsAfterTheRunWhenResultsAreAskedFor) {
    const fs::path diagram = writeDiagram(tavo::testing::logisticDiagram().d);
    const fs::path ptm = dir / "out.ptm";
    const Outcome refused = run(diagram.string() + " --export-ptm " + ptm.string() +
                                " --start 0 --end 10 --step 0 --csv -");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "Error: Time step is 0!\n");
    EXPECT_TRUE(refused.out.empty());
    EXPECT_FALSE(fs::exists(ptm));

    const Outcome both =
        run(diagram.string() + " --export-ptm " + ptm.string() + kFrameArguments + " --csv -");
    ASSERT_EQ(both.exitCode, 0) << both.err;
    EXPECT_NE(both.out.find("\n2,2,12.97,"), std::string::npos) << both.out;
    EXPECT_TRUE(fs::exists(ptm));
}

// Alone, the export writes the time texts as typed, as the export command does.
TEST_F(TavoRunDiagramTest, TheExportAloneChecksNoTimeFrame) {
    const fs::path diagram = writeDiagram(tavo::testing::logisticDiagram().d);
    const fs::path ptm = dir / "out.ptm";
    const Outcome o =
        run(diagram.string() + " --export-ptm " + ptm.string() + " --start 0 --end 10 --step 0");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::string bytes = readFile(ptm);
    EXPECT_EQ(readPtmLines(
                  std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))[2],
              "[*]TIMESTEP=0");
}

TEST_F(TavoRunDiagramTest, NumbersInTheChosenFormat) {
    tavo::testing::LogisticDiagram l = tavo::testing::logisticDiagram();
    l.d.Elements[static_cast<std::size_t>(l.temp)].LFvalue = {20.5, 25, 22};
    const fs::path diagram = writeDiagram(l.d, ",");
    const Outcome o =
        run(diagram.string() + " --start 0 --end 1 --step 0,5 --decimal-separator , --csv -");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_NE(o.out.find("\"/-+-/0=20,5/5=25/10=22\""), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\n1,\"0,5\","), std::string::npos) << o.out;
}

struct DiagramFailure {
    std::string name;
    std::function<Diagram()> diagram;
    std::string arguments;  // after the diagram's path
    int exitCode;
    std::string err;  // all of standard error, or its start for usage errors
};

class TavoRunDiagramFailureTest : public TavoRunDiagramTest,
                                  public ::testing::WithParamInterface<DiagramFailure> {};

TEST_P(TavoRunDiagramFailureTest, ReportsOnStandardErrorAndWritesNothing) {
    const DiagramFailure& c = GetParam();
    const fs::path diagram = writeDiagram(c.diagram());
    const Outcome o =
        run(diagram.string() + c.arguments + " --table " + (dir / "out.tbl").string() +
            " --export-ptm " + (dir / "out.ptm").string());
    EXPECT_EQ(o.exitCode, c.exitCode);
    EXPECT_EQ(o.err.substr(0, c.err.size()), c.err);
    if (c.exitCode == 1) {
        EXPECT_EQ(o.err, c.err);
    }
    EXPECT_FALSE(fs::exists(dir / "out.tbl"));
    EXPECT_FALSE(fs::exists(dir / "out.ptm"));
}

Diagram incompleteLogistic() {
    tavo::testing::LogisticDiagram l = tavo::testing::logisticDiagram();
    l.d.Elements[static_cast<std::size_t>(l.kcap)].InitialValue.clear();
    l.d.Elements[static_cast<std::size_t>(l.growth)].Equation = "r*pop";
    return l.d;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TavoRunDiagramFailureTest,
    ::testing::Values(
        DiagramFailure{"IncompleteDiagram", incompleteLogistic, kFrameArguments, 1,
                       "Missing initial value of the variable: Capacity\n"
                       "The formula of the element \"Growth\" did not use 2 input variable(s)\n"},
        DiagramFailure{"IncompleteDiagramVietnamese", incompleteLogistic,
                       kFrameArguments + " --lang vi", 1,
                       "Chưa có giá trị ban đầu của biến: Capacity\n"
                       "Công thức của \"Growth\" chưa sử dụng 2 biến đầu vào\n"},
        DiagramFailure{"BackwardTime", [] { return tavo::testing::logisticDiagram().d; },
                       " --start 10 --end 0 --step 1 --lang vi", 1,
                       "Không tính ngược thời gian được\n"},
        DiagramFailure{"InitialValueNotANumber",
                       [] {
                           tavo::testing::LogisticDiagram l = tavo::testing::logisticDiagram();
                           l.d.Elements[static_cast<std::size_t>(l.pop)].InitialValue = "ten";
                           return l.d;
                       },
                       kFrameArguments, 1,
                       "The initial value of the element \"Population\" is not a number: "
                       "\"ten\"\n"},
        DiagramFailure{"NoTimeStep", [] { return tavo::testing::logisticDiagram().d; },
                       " --start 0 --end 10", 2, "usage:"}),
    [](const auto& param) { return param.param.name; });

// An element whose kind code is longer than seven characters names no kind once cut: the
// diagram is read, checked, run and exported as if the element were not there.
TEST_F(TavoRunDiagramTest, AnElementOfNoKnownKindIsPassedBy) {
    Diagram d = tavo::testing::logisticDiagram().d;
    const fs::path plain = write("plain.vec", writeVec(d, "."));
    TElement stranger;
    stranger.Name = "Stranger";
    stranger.VarName = "s";
    stranger.VarKind = "state_XY";
    stranger.CenterX = 500;
    stranger.CenterY = 300;
    d.Elements.push_back(stranger);
    const fs::path diagram = writeDiagram(d);
    const fs::path ptm = dir / "out.ptm";
    const Outcome withStranger =
        run(diagram.string() + kFrameArguments + " --export-ptm " + ptm.string() + " --csv -");
    ASSERT_EQ(withStranger.exitCode, 0) << withStranger.err;
    EXPECT_TRUE(withStranger.err.empty()) << withStranger.err;
    const Outcome without = run(plain.string() + kFrameArguments + " --csv -");
    ASSERT_EQ(without.exitCode, 0) << without.err;
    EXPECT_EQ(withStranger.out, without.out);
    const Outcome exported = run(ptm.string() + " --csv -");
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, without.out);
}

TEST_F(TavoRunDiagramTest, AFileThatIsNoDiagramIsAFailure) {
    const fs::path diagram = write("broken.VEC", Bytes{'T', 'P', 'F', '0', 1, 2});
    const Outcome o = run(diagram.string() + kFrameArguments);
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.err, "Error opening file!\n");
}

TEST_F(TavoRunDiagramTest, ATimeFrameIsOnlyForDiagrams) {
    const fs::path model = write("model.ptm", writePtmLines(exampleModelLines()));
    for (const std::string& extra : {kFrameArguments, std::string(" --export-ptm x.ptm")}) {
        const Outcome o = run(model.string() + extra);
        EXPECT_EQ(o.exitCode, 2) << extra;
        EXPECT_EQ(o.err.rfind("usage:", 0), 0u) << o.err;
    }
}

}  // namespace

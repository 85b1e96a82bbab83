#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/export.h"
#include "engine/ptm_file.h"
#include "tests/diagram/diagram_builder.h"
#include "tests/diagram/logistic_diagram.h"

using namespace tavo;
using tavo::testing::DiagramBuilder;

namespace {

const TimeFrameTexts kFrame{"0", "10", "1"};

TEST(ExportTest, LogisticDiagramGivesTheTextModel) {
    const Diagram d = tavo::testing::logisticDiagram().d;
    EXPECT_EQ(exportLines(d, kFrame, "."),
              (std::vector<std::string>{
                  "[*]STARTTIME=0", "[*]ENDTIME=10", "[*]TIMESTEP=1", "CONSTANT_ELEMENTS",
                  "[*]r=0.3", "[*]kcap=1000", "LISTED_ELEMENTS", "[*]temp=/-+-/0=20/5=25/10=22",
                  "INTERMEDIATE_ELEMENTS", "[*]growth=" + tavo::testing::kLogisticGrowth,
                  "STATE_ELEMENTS", "[*]pop=10", "[**]biendong_pop=growth"}));
}

TEST(ExportTest, TheBytesAreThePtmContainerOfTheLines) {
    const Diagram d = tavo::testing::logisticDiagram().d;
    const Bytes bytes = exportPtm(d, kFrame, ".");
    EXPECT_EQ(bytes, writePtmLines(exportLines(d, kFrame, ".")));
    EXPECT_EQ(readPtmLines(bytes), exportLines(d, kFrame, "."));
}

TEST(ExportTest, AnEmptyDiagramGivesTheFrameAndTheHeadings) {
    EXPECT_EQ(exportLines(Diagram{}, {"", "x", "1,5"}, "."),
              (std::vector<std::string>{"[*]STARTTIME=", "[*]ENDTIME=x", "[*]TIMESTEP=1,5",
                                        "CONSTANT_ELEMENTS", "LISTED_ELEMENTS",
                                        "INTERMEDIATE_ELEMENTS", "STATE_ELEMENTS"}));
}

// Groups follow the kinds, elements within a group the list; a state gives two lines.
TEST(ExportTest, StatesComeInPairsAfterTheOtherGroups) {
    DiagramBuilder b;
    for (const auto kind : {kStateKind, kConstKind, kStateKind}) b.add(kind, 0, 0);
    b.d.Elements[0].Equation = "var1";
    b.d.Elements[2].InitialValue = "5";
    const std::vector<std::string> lines = exportLines(b.d, kFrame, ".");
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + 3, lines.end()),
        (std::vector<std::string>{"CONSTANT_ELEMENTS", "[*]Var1=0", "LISTED_ELEMENTS",
                                  "INTERMEDIATE_ELEMENTS", "STATE_ELEMENTS", "[*]Var0=0",
                                  "[**]biendong_Var0=var1", "[*]Var2=5", "[**]biendong_Var2=0"}));
}

struct ListedCase {
    std::string separator;
    std::vector<double> times, values;
    std::string text;
};

class ListedTextTest : public ::testing::TestWithParam<ListedCase> {};

TEST_P(ListedTextTest, PointsInTheUserFormat) {
    TElement e;
    e.VarKind = std::string(kListedKind);
    e.LFCalc = "-+-";
    e.LFtime = GetParam().times;
    e.LFvalue = GetParam().values;
    EXPECT_EQ(listedValueText(e, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Points, ListedTextTest,
                         ::testing::Values(ListedCase{".", {0, 10}, {1, 2.5}, "/-+-/0=1/10=2.5"},
                                           ListedCase{",", {0, 10}, {1, 2.5}, "/-+-/0=1/10=2,5"},
                                           ListedCase{".",
                                                      {0.1, 1e20},
                                                      {1.0 / 3, -0.000001},
                                                      "/-+-/0.1=0.333333333333333/1E+20=-1E-6"},
                                           // A time without its value is left out.
                                           ListedCase{".", {0, 1, 2}, {7}, "/-+-/0=7"}));

}  // namespace

// An element whose kind code is none of the four, as a file may hold one (a longer code is
// cut to seven characters and then names no kind): the file loads, and every part of the
// diagram core passes the element by as an element of no known kind.
#include <gtest/gtest.h>

#include "diagram/check.h"
#include "diagram/diagram_run.h"
#include "diagram/export.h"
#include "diagram/geometry.h"
#include "diagram/hit_tests.h"
#include "diagram/links.h"
#include "diagram/routing.h"
#include "diagram/vec_file.h"
#include "session/session_run.h"
#include "tests/diagram/vec_script.h"
#include "tests/engine/recorder_host.h"

using namespace tavo;
using tavo::testing::twoElementFile;

namespace {

// Element 0 ("A", variable a) of the stored kind feeds the intermediate element 1, whose
// formula is a.
Diagram readTwoElements(const std::string& storedKind) {
    const VecReadResult r = readVec(twoElementFile({.kind0 = storedKind}), ".");
    EXPECT_TRUE(r.ok()) << static_cast<int>(r.fault) << " " << r.detail;
    return r.ok() ? *r.diagram : Diagram{};
}

struct KindCase {
    const char* name;
    std::string stored;
    std::string read;
};

class UnknownKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(UnknownKindTest, LoadsAndSavesBack) {
    const Diagram d = readTwoElements(GetParam().stored);
    ASSERT_EQ(d.Elements.size(), 2u);
    const TElement& e = d.Elements[0];
    EXPECT_EQ(e.VarKind, GetParam().read);
    EXPECT_EQ(e.kind(), ElementKind::Unknown);
    EXPECT_EQ(e.Name, "A");
    EXPECT_EQ(e.InitialValue, "5");
    EXPECT_EQ(e.OutVar, (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(e.LFCalc.empty() && e.LFtime.empty() && e.LFvalue.empty());
    EXPECT_EQ(d.Elements[1].InVar, (std::vector<std::int32_t>{0}));
    ASSERT_EQ(d.Conections.size(), 1u);

    const Bytes saved = writeVec(d, ".");
    const VecReadResult again = readVec(saved, ".");
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.diagram->Elements, d.Elements);
    EXPECT_EQ(again.diagram->Conections, d.Conections);
    EXPECT_EQ(writeVec(*again.diagram, "."), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnknownKindTest,
    ::testing::Values(KindCase{"CutToSeven", "state_XY", "state_X"},
                      KindCase{"ListedCodeCutToSeven", "listf_points", "listf_p"},
                      KindCase{"OtherCode", "stock_", "stock_"},
                      KindCase{"Capitals", "STATE_", "STATE_"}, KindCase{"Empty", "", ""},
                      KindCase{"CutWithinLetters", "var___ọọọ", "var___ọ"}),
    [](const auto& test) { return std::string(test.param.name); });

// Neither a state nor any other kind: no formula or initial value is asked of it, and it
// counts as unconnected unless its code holds "state".
TEST(UnknownKindCheckTest, OnlyTheRulesForEveryElementApply) {
    Diagram d = readTwoElements("state_XY");
    ASSERT_EQ(d.Elements.size(), 2u);
    d.Elements[0].Equation.clear();
    d.Elements[0].InitialValue.clear();
    CheckResult result = checkDiagram(d);
    EXPECT_TRUE(result.SchemaGood);
    EXPECT_TRUE(result.allInputsUsed);

    deleteConection(d, 0);
    d.Elements[0].VarName.clear();
    result = checkDiagram(d);
    ASSERT_EQ(result.findings.size(), 2u);
    EXPECT_EQ(result.findings[0].kind, FindingKind::NoVariableName);
    EXPECT_EQ(result.findings[1].kind, FindingKind::NotConnected);
    EXPECT_EQ(result.findings[1].element, 1);

    d.Elements[0].VarKind = "stock_";
    result = checkDiagram(d);
    ASSERT_EQ(result.findings.size(), 3u);
    EXPECT_EQ(result.findings[0].kind, FindingKind::NotConnected);
    EXPECT_EQ(result.findings[0].element, 0);
}

// The text model and the run leave it out; a formula that reads its name then fails as a
// formula with an unknown name does.
TEST(UnknownKindRunTest, ExportAndRunLeaveItOut) {
    Diagram d = readTwoElements("state_XY");
    ASSERT_EQ(d.Elements.size(), 2u);
    d.SchemaGood = checkDiagram(d).SchemaGood;
    ASSERT_TRUE(d.SchemaGood);
    const TimeFrameTexts frame{"0", "2", "1"};
    EXPECT_EQ(exportLines(d, frame, "."),
              (std::vector<std::string>{"[*]STARTTIME=0", "[*]ENDTIME=2", "[*]TIMESTEP=1",
                                        "CONSTANT_ELEMENTS", "LISTED_ELEMENTS",
                                        "INTERMEDIATE_ELEMENTS", "[*]b=a", "STATE_ELEMENTS"}));
    const DiagramModel filled = fillDiagramModel(d, frame, ".");
    ASSERT_TRUE(filled.ok());
    EXPECT_EQ(filled.model.np + filled.model.nLF + filled.model.ns, 0);
    EXPECT_EQ(filled.model.nv, 1);

    RecordedEngine r;
    EXPECT_FALSE(runDiagram(r.session, d, frame));
    ASSERT_EQ(r.host.messages.size(), 1u);
    EXPECT_EQ(r.host.messages[0], "Error in algebraic expression!");

    d.Elements[1].Equation = "time";
    RecordedEngine fine;
    EXPECT_TRUE(runDiagram(fine.session, d, frame));
    EXPECT_EQ(fine.session.model.varparamvalue[1], (TRealArray{0, 1, 2}));
}

// Hit, crossed as a circle, linked into as an intermediate element is, routed and deleted.
TEST(UnknownKindEditingTest, EditingTreatsItAsAnElement) {
    Diagram d = readTwoElements("stock_");
    ASSERT_EQ(d.Elements.size(), 2u);
    EXPECT_EQ(GetElementXY(d, 115, 85), 0);
    EXPECT_EQ(FindCrossPoint(d, 0, 160, 180), (Point{112, 116}));
    EXPECT_EQ(Circular(d, 1, 0), LinkOutcome::Circular);
    const std::int32_t third = InsertElement(d, kStateKind, 100, 300, "Element ");
    EXPECT_EQ(InsertConection(d, {100, 300, 100, 280, 100, 120, third, 0}), LinkOutcome::Allowed);
    for (const TConection& c : d.Conections) {
        EXPECT_FALSE(routeConection({c.FromCenterX, c.FromCenterY}, {c.BeginX, c.BeginY},
                                    {c.EndX, c.EndY}, {0, 400})
                         .empty());
    }
    deleteElement(d, 0);
    EXPECT_EQ(d.Elements.size(), 2u);
    EXPECT_TRUE(d.Conections.empty());
}

}  // namespace

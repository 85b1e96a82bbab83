#include <gtest/gtest.h>

#include <vector>

#include "diagram/links.h"
#include "diagram/vec_file.h"
#include "tests/diagram/diagram_builder.h"

using namespace tavo;
using tavo::testing::DiagramBuilder;

namespace {

std::vector<std::int32_t> links(std::initializer_list<std::int32_t> v) {
    return v;
}

}  // namespace

TEST(InsertElementTest, ANewStateElementIsNumberedNamedAndSelected) {
    Diagram d;
    ASSERT_EQ(InsertElement(d, kStateKind, 100, 100, "Yếu tố "), 0);
    const TElement& e = d.Elements[0];
    EXPECT_EQ(e.Name, "Yếu tố 0");
    EXPECT_EQ(e.VarName, "Var0");
    EXPECT_EQ(e.VarKind, "state_");
    EXPECT_EQ(e.InitialValue, "0");
    EXPECT_EQ(e.Equation, "0");
    EXPECT_EQ(e.CenterX + e.nameDX, 80);
    EXPECT_EQ(e.CenterY + e.nameDY, 120);
    EXPECT_TRUE(e.InVar.empty() && e.OutVar.empty() && e.LFtime.empty() && e.LFCalc.empty());
    EXPECT_EQ(d.Selected, 0);
    EXPECT_TRUE(d.Modified);
    EXPECT_FALSE(d.SchemaGood);
}

TEST(InsertElementTest, AListedElementStartsWithModeAndOnePoint) {
    Diagram d;
    InsertElement(d, kStateKind, 0, 0, "Element ");
    d.SchemaGood = true;
    ASSERT_EQ(InsertElement(d, kListedKind, 50, 60, "Element "), 1);
    const TElement& e = d.Elements[1];
    EXPECT_EQ(e.Name, "Element 1");
    EXPECT_EQ(e.LFCalc, "---");
    EXPECT_EQ(e.LFtime, std::vector<double>{0.0});
    EXPECT_EQ(e.LFvalue, std::vector<double>{0.0});
    EXPECT_FALSE(d.SchemaGood);
}

TEST(LinkRuleTest, ConstantToIntermediateThenDuplicateThenBack) {
    DiagramBuilder b;
    const auto c = b.add(kConstKind, 100, 100);
    const auto v = b.add(kVarKind, 300, 100);
    b.d.SchemaGood = true;
    EXPECT_EQ(b.link(c, v), LinkOutcome::Allowed);
    EXPECT_FALSE(b.d.SchemaGood);
    EXPECT_EQ(b.d.Elements[0].OutVar, links({1}));
    EXPECT_EQ(b.d.Elements[1].InVar, links({0}));
    EXPECT_EQ(b.link(c, v), LinkOutcome::AlreadyExists);
    EXPECT_EQ(b.link(v, c), LinkOutcome::ConstantTarget);
    ASSERT_EQ(b.d.Conections.size(), 1u);
    EXPECT_EQ(b.d.Elements[0].InVar, links({}));
    EXPECT_EQ(b.d.Elements[1].OutVar, links({}));
}

TEST(LinkRuleTest, NothingLinksToAListedElement) {
    DiagramBuilder b;
    b.add(kVarKind, 0, 0);
    b.add(kListedKind, 100, 0);
    EXPECT_EQ(b.link(0, 1), LinkOutcome::ListedTarget);
    EXPECT_TRUE(b.d.Conections.empty());
}

struct LoopCase {
    const char* name;
    std::string_view middleKind;
    LinkOutcome closing;
};

class ThreeElementLoopTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(ThreeElementLoopTest, ClosingALoopNeedsAStateElement) {
    DiagramBuilder b;
    b.add(kVarKind, 0, 0);
    b.add(GetParam().middleKind, 100, 0);
    b.add(kVarKind, 200, 0);
    ASSERT_EQ(b.link(0, 1), LinkOutcome::Allowed);
    ASSERT_EQ(b.link(1, 2), LinkOutcome::Allowed);
    EXPECT_EQ(b.link(2, 0), GetParam().closing);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, ThreeElementLoopTest,
    ::testing::Values(LoopCase{"AllIntermediate", kVarKind, LinkOutcome::Circular},
                      LoopCase{"ThroughAState", kStateKind, LinkOutcome::Allowed}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LinkRuleTest, AStateMayFeedAnIntermediateThatLeadsBackToIt) {
    DiagramBuilder b;
    b.add(kStateKind, 0, 0);
    b.add(kVarKind, 100, 0);
    b.add(kVarKind, 200, 0);
    ASSERT_EQ(b.link(1, 2), LinkOutcome::Allowed);
    ASSERT_EQ(b.link(2, 0), LinkOutcome::Allowed);
    EXPECT_EQ(b.link(0, 1), LinkOutcome::Allowed);
}

TEST(LinkRuleTest, ARefusedLinkLeavesTheListsAsTheyWere) {
    DiagramBuilder b;
    b.add(kVarKind, 0, 0);
    b.add(kVarKind, 100, 0);
    ASSERT_EQ(b.link(0, 1), LinkOutcome::Allowed);
    const Diagram before = b.d;
    EXPECT_EQ(b.link(1, 0), LinkOutcome::Circular);
    EXPECT_EQ(b.d.Elements, before.Elements);
    EXPECT_EQ(b.d.Conections, before.Conections);
}

TEST(LinkRuleTest, ASelfLinkOrAMissingElementIsRefusedQuietly) {
    DiagramBuilder b;
    b.add(kStateKind, 0, 0);
    EXPECT_EQ(InsertConection(b.d, {0, 0, 0, 0, 0, 0, 0, 0}), LinkOutcome::NotAnElement);
    EXPECT_EQ(InsertConection(b.d, {0, 0, 0, 0, 0, 0, 0, 3}), LinkOutcome::NotAnElement);
    EXPECT_TRUE(b.d.Conections.empty());
}

// Files may hold a loop of intermediate elements that the editing never allows; the link
// rule's search must still come to an end on them.
TEST(LinkRuleTest, TheSearchEndsOnALoopReadFromAFile) {
    Diagram looped;
    for (int i = 0; i < 3; ++i) InsertElement(looped, kVarKind, 100 * i, 0, "Element ");
    looped.Conections = {{0, 0, 20, 0, 80, 0, 0, 1}, {100, 0, 80, 0, 20, 0, 1, 0}};
    rebuildLinks(looped);
    const VecReadResult read = readVec(writeVec(looped, "."), ".");
    ASSERT_TRUE(read.ok());
    Diagram d = *read.diagram;
    EXPECT_EQ(Circular(d, 2, 0), LinkOutcome::Allowed);
    EXPECT_EQ(Circular(d, 0, 1), LinkOutcome::Circular);
    EXPECT_EQ(InsertConection(d, {200, 0, 180, 0, 120, 0, 2, 1}), LinkOutcome::Allowed);
}

TEST(DeleteTest, DeletingElementOneRenumbersTheRest) {
    DiagramBuilder b;
    b.add(kVarKind, 0, 0);
    b.add(kVarKind, 100, 0);
    b.add(kStateKind, 200, 0);
    ASSERT_EQ(b.link(2, 0), LinkOutcome::Allowed);
    ASSERT_EQ(b.link(0, 1), LinkOutcome::Allowed);
    b.d.Selected = 1;
    ASSERT_TRUE(deleteElement(b.d, 1));
    ASSERT_EQ(b.d.Elements.size(), 2u);
    ASSERT_EQ(b.d.Conections.size(), 1u);
    EXPECT_EQ(b.d.Conections[0].FromE, 1);
    EXPECT_EQ(b.d.Conections[0].ToE, 0);
    EXPECT_EQ(b.d.Elements[0].InVar, links({1}));
    EXPECT_EQ(b.d.Elements[0].OutVar, links({}));
    EXPECT_EQ(b.d.Elements[1].OutVar, links({0}));
    EXPECT_EQ(b.d.Elements[1].Name, "Element 2");
    EXPECT_EQ(b.d.Selected, 1);
}

TEST(DeleteTest, EveryConnectionAtTheElementGoesEvenWhenAdjacent) {
    DiagramBuilder b;
    for (int i = 0; i < 4; ++i) b.add(kStateKind, 100 * i, 0);
    ASSERT_EQ(b.link(1, 0), LinkOutcome::Allowed);
    ASSERT_EQ(b.link(1, 2), LinkOutcome::Allowed);
    ASSERT_EQ(b.link(3, 1), LinkOutcome::Allowed);
    ASSERT_EQ(b.link(3, 2), LinkOutcome::Allowed);
    ASSERT_TRUE(deleteElement(b.d, 1));
    ASSERT_EQ(b.d.Conections.size(), 1u);
    EXPECT_EQ(b.d.Conections[0].FromE, 2);
    EXPECT_EQ(b.d.Conections[0].ToE, 1);
    EXPECT_EQ(b.d.Elements[1].InVar, links({2}));
    EXPECT_EQ(b.d.Elements[2].OutVar, links({1}));
}

TEST(DeleteTest, DeletingTheLastElementClearsTheSelection) {
    Diagram d;
    InsertElement(d, kConstKind, 0, 0, "Element ");
    d.Modified = false;
    d.SchemaGood = true;
    ASSERT_TRUE(deleteElement(d, 0));
    EXPECT_EQ(d.Selected, -1);
    EXPECT_TRUE(d.Modified);
    EXPECT_FALSE(d.SchemaGood);
    EXPECT_FALSE(deleteElement(d, 0));
}

TEST(DeleteTest, DeletingAConnectionRebuildsTheLinksInListOrder) {
    DiagramBuilder b;
    for (int i = 0; i < 3; ++i) b.add(kStateKind, 100 * i, 0);
    ASSERT_EQ(b.link(0, 2), LinkOutcome::Allowed);
    ASSERT_EQ(b.link(1, 2), LinkOutcome::Allowed);
    ASSERT_EQ(b.link(0, 1), LinkOutcome::Allowed);
    ASSERT_TRUE(deleteConection(b.d, 0));
    EXPECT_EQ(b.d.Elements[2].InVar, links({1}));
    EXPECT_EQ(b.d.Elements[0].OutVar, links({1}));
    EXPECT_EQ(b.d.Elements[1].InVar, links({0}));
    EXPECT_FALSE(deleteConection(b.d, 5));
}

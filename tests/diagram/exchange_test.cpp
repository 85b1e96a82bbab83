/*
 * Checks how the values typed in an element's dialog are written back to the diagram, and how a
 * new variable name is carried into formulas. writeBackElement first looks for name clashes, the
 * variable name before the element name, and on a clash returns the message and the matching
 * indices without changing anything. Otherwise it stores the fields that belong to the element's
 * kind and, if the variable name changed, rewrites the formulas of the elements it influences. The
 * table tests cover the two steps below that: deciding whether a match is a whole name, and
 * replacing it.
 */
#include <gtest/gtest.h>

#include "diagram/exchange.h"
#include "tests/diagram/diagram_builder.h"

using namespace tavo;
using tavo::testing::DiagramBuilder;

namespace {

// A clash message is one of these prefixes followed by the matching indices, joined by "/".
const ClashPrefixes kEnglish{"Duplicate name with variable: ", "Duplicate name with element: "};

TElement& at(Diagram& d, std::int32_t i) {
    return d.Elements[static_cast<std::size_t>(i)];
}

// What the dialog gives back when the user changes nothing.
TypedElement untouched(const TElement& e) {
    return {e.Name, e.VarName, e.InitialValue, e.Equation, e.LFCalc, e.LFtime, e.LFvalue};
}

// A state x influencing an intermediate and a constant k influencing it too; a second
// intermediate uses x without a connection.
struct Renaming : ::testing::Test {
    void SetUp() override {
        x = b.add(kStateKind, 100, 100);
        v = b.add(kVarKind, 300, 100);
        k = b.add(kConstKind, 100, 300);
        loose = b.add(kVarKind, 300, 300);
        b.link(x, v);
        b.link(k, v);
        at(b.d, x).VarName = "x";
        at(b.d, x).Equation = "x*0.1";
        // Holds the name as well, to show that a rename leaves initial values alone.
        at(b.d, x).InitialValue = "x";
        at(b.d, v).VarName = "v";
        // Contains both its influence x and its own name v, so the tests can tell the two kinds of
        // rewriting apart.
        at(b.d, v).Equation = "(x+1)/2+v";
        at(b.d, k).VarName = "k";
        at(b.d, loose).VarName = "w";
        at(b.d, loose).Equation = "x*2";
        // Building the diagram may set the flag, so it is cleared to let a test see its own
        // change.
        b.d.Modified = false;
    }
    Diagram& d() { return b.d; }
    // Passes every other field back as it stands, so whatever else changes in the diagram comes
    // from the new name.
    WriteBack rename(std::int32_t i, const std::string& to) {
        TypedElement typed = untouched(at(d(), i));
        typed.VarName = to;
        return writeBackElement(d(), i, typed, kEnglish);
    }

    DiagramBuilder b;
    std::int32_t x = 0, v = 0, k = 0, loose = 0;
};

}  // namespace

TEST(ExchangeTest, VariableNamesAndFormulasAreStoredInTheirNormalForm) {
    DiagramBuilder b;
    const std::int32_t s = b.add(kStateKind, 100, 100);
    TypedElement typed{"Birth Rate", "Birth Rate", " 1,5 ", "R * Pop + Ánh", "", {}, {}};
    const WriteBack result = writeBackElement(b.d, s, typed, kEnglish);
    ASSERT_TRUE(result.written);
    EXPECT_TRUE(b.d.Modified);
    const TElement& e = at(b.d, s);
    EXPECT_EQ(e.Name, "Birth Rate");
    EXPECT_EQ(e.VarName, "birthrate");
    // Spaces go and the letters A to Z become small, but the accented capital stays as typed. The
    // element name and the initial value are stored unchanged, even with the spaces around 1,5.
    EXPECT_EQ(e.Equation, "r*pop+Ánh");
    EXPECT_EQ(e.InitialValue, " 1,5 ");
}

TEST(ExchangeTest, EachKindTakesItsOwnFields) {
    DiagramBuilder b;
    const std::int32_t c = b.add(kConstKind, 100, 100);
    const std::int32_t l = b.add(kListedKind, 300, 100);
    const std::int32_t v = b.add(kVarKind, 100, 300);
    const TypedElement typed{"N", "n", "7", "A+1", "+-+", {0, 5}, {1, 3}};

    writeBackElement(b.d, c, typed, kEnglish);
    EXPECT_EQ(at(b.d, c).InitialValue, "7");
    // The typed "A+1" is dropped, since a constant takes only its initial value; its formula keeps
    // the "0" it was placed with.
    EXPECT_EQ(at(b.d, c).Equation, "0");

    TypedElement listed = typed;
    // The constant already holds "N" and "n", so the same names here would be a clash and nothing
    // would be written.
    listed.Name = "L";
    listed.VarName = "l";
    writeBackElement(b.d, l, listed, kEnglish);
    EXPECT_EQ(at(b.d, l).LFCalc, "+-+");
    EXPECT_EQ(at(b.d, l).LFtime, (std::vector<double>{0, 5}));
    EXPECT_EQ(at(b.d, l).LFvalue, (std::vector<double>{1, 3}));
    EXPECT_EQ(at(b.d, l).InitialValue, "0");

    TypedElement intermediate = typed;
    intermediate.Name = "V";
    intermediate.VarName = "v";
    writeBackElement(b.d, v, intermediate, kEnglish);
    EXPECT_EQ(at(b.d, v).Equation, "a+1");
    EXPECT_EQ(at(b.d, v).InitialValue, "0");
}

// The positions are those of the characters on either side of the name, counted from 1. In "(x)"
// the name is character 2, so before is 1 and after is 3. A before of 0 means that the name starts
// the text, and an after beyond the length means that it ends it.
struct WholeNameCase {
    std::size_t before, after;
    const char* text;
    bool whole;
};

class IsWholeNameTest : public ::testing::TestWithParam<WholeNameCase> {};

TEST_P(IsWholeNameTest, BothSidesMustBeDelimited) {
    const WholeNameCase& c = GetParam();
    EXPECT_EQ(IsWholeName(c.before, c.after, c.text), c.whole) << c.text;
}

// On the right, "<" and ">" end a name only when "=" follows, so "x>=5" passes and "x>5" does not.
// A comma, a space or a digit there does not end a name either, and neither does ">" on the left
// start one.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsWholeNameTest,
    ::testing::Values(WholeNameCase{0, 2, "x", true}, WholeNameCase{0, 2, "x*2", true},
                      WholeNameCase{1, 3, "(x)", true}, WholeNameCase{0, 2, "x>=5", true},
                      WholeNameCase{0, 2, "x<=5", true}, WholeNameCase{0, 2, "x>5", false},
                      WholeNameCase{0, 2, "x<5", false}, WholeNameCase{0, 2, "x,5", false},
                      WholeNameCase{0, 2, "x 5", false}, WholeNameCase{2, 4, "5>x", false},
                      WholeNameCase{2, 4, "ma", false}, WholeNameCase{0, 2, "x2", false}));

struct RenameCase {
    const char* formula;
    const char* from;
    const char* to;
    const char* renamed;
};

class RenameInFormulaTest : public ::testing::TestWithParam<RenameCase> {};

TEST_P(RenameInFormulaTest, WholeNamesAreReplaced) {
    const RenameCase& c = GetParam();
    // The replacement inherits the whole name rule: "x>5" keeps its x. An empty name to look for
    // leaves the formula as it is, and a new name that contains the old one, x to xx, is put in
    // once for each occurrence.
    EXPECT_EQ(renameInFormula(c.formula, c.from, c.to), c.renamed) << c.formula;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenameInFormulaTest,
    ::testing::Values(RenameCase{"x*0.1", "x", "y", "y*0.1"},
                      RenameCase{"(x+1)/2", "x", "y", "(y+1)/2"},
                      RenameCase{"x>=5", "x", "y", "y>=5"}, RenameCase{"x>5", "x", "y", "x>5"},
                      RenameCase{"max", "x", "y", "max"}, RenameCase{"x2+1", "x", "y", "x2+1"},
                      // The first occurrence fails on its right; the second is then found at
                      // the start of the part not yet scanned, which counts as the start.
                      RenameCase{"abab+1", "ab", "c", "abc+1"},
                      RenameCase{"x+x*x", "x", "xx", "xx+xx*xx"}, RenameCase{"x+1", "", "y", "x+1"},
                      RenameCase{"tốc+x", "x", "y", "tốc+y"}));

TEST_F(Renaming, AStateRenamesItsOwnFormulaAndThoseItInfluences) {
    ASSERT_TRUE(rename(x, "Y").written);
    EXPECT_EQ(at(d(), x).VarName, "y");
    // A state's own formula may use its variable, so it is rewritten along with those it
    // influences.
    EXPECT_EQ(at(d(), x).Equation, "y*0.1");
    EXPECT_EQ(at(d(), v).Equation, "(y+1)/2+v");
    // The loose intermediate uses x too, but no connection leads to it, so its formula keeps the
    // old name.
    EXPECT_EQ(at(d(), loose).Equation, "x*2");
    EXPECT_EQ(at(d(), x).InitialValue, "x");
}

TEST_F(Renaming, OtherKindsLeaveTheirOwnFormula) {
    ASSERT_TRUE(rename(v, "u").written);
    // Only the name of v changed; its own formula still ends in the old v, as it is not a state.
    EXPECT_EQ(at(d(), v).Equation, "(x+1)/2+v");
    at(d(), v).Equation = "k*2";
    ASSERT_TRUE(rename(k, "c").written);
    // The constant reaches this formula through its connection to v.
    EXPECT_EQ(at(d(), v).Equation, "c*2");
}

TEST_F(Renaming, AnUnchangedNameRewritesNothing) {
    at(d(), v).Equation = "X+1";
    ASSERT_TRUE(rename(x, "x").written);
    // The capital X shows that the formula was not touched: a rewriting pass for x would only run
    // if the name had changed.
    EXPECT_EQ(at(d(), v).Equation, "X+1");
}

TEST_F(Renaming, AClashingVariableNameWritesNothing) {
    at(d(), v).VarName = "x1";
    // Stored names are compared without regard to case and spaces, so "x1" and "X1" both clash
    // with the typed "X 1".
    at(d(), loose).VarName = "X1";
    b.add(kVarKind, 500, 500);
    d().Modified = false;
    const Diagram before = d();
    TypedElement typed = untouched(at(d(), x));
    typed.VarName = "X 1";
    typed.Name = "Changed";
    typed.Equation = "2";
    const WriteBack result = writeBackElement(d(), x, typed, kEnglish);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.message, "Duplicate name with variable: 1/3");
    // The new element name and formula were valid by themselves, but the clash is found before any
    // field is stored.
    EXPECT_EQ(d().Elements, before.Elements);
    EXPECT_FALSE(d().Modified);
}

TEST(ExchangeTest, ClashMessagesNameEveryMatchingElement) {
    DiagramBuilder b;
    for (int i = 0; i < 6; ++i) b.add(kVarKind, 60 + 100 * i, 60);
    // Elements 2 and 5 share a variable name and also an element name, so each check has two
    // indices to report.
    at(b.d, 2).VarName = "x1";
    at(b.d, 5).VarName = "X1";
    at(b.d, 2).Name = "Birth";
    at(b.d, 5).Name = "birth";
    b.d.Modified = false;
    TypedElement typed = untouched(at(b.d, 0));
    typed.VarName = "X 1";
    EXPECT_EQ(writeBackElement(b.d, 0, typed, kEnglish).message,
              "Duplicate name with variable: 2/5");
    // The variable name has to be free before the element name is looked at; otherwise the first
    // message would come back again.
    typed.VarName = "fresh";
    // Element names are compared like variable names: the space and the capital are ignored, and
    // both "Birth" and "birth" match.
    typed.Name = "B irth";
    EXPECT_EQ(writeBackElement(b.d, 0, typed, kEnglish).message,
              "Duplicate name with element: 2/5");
    EXPECT_FALSE(b.d.Modified);
    // The element's own number is never reported.
    typed = untouched(at(b.d, 2));
    typed.VarName = "x1";
    typed.Name = "Birth2";
    // Element 2 holds x1 itself, so only 5 is left in the list.
    EXPECT_EQ(writeBackElement(b.d, 2, typed, kEnglish).message, "Duplicate name with variable: 5");
}

TEST(ExchangeTest, TheVariableNameIsCheckedBeforeTheElementName) {
    DiagramBuilder b;
    b.add(kVarKind, 60, 60);
    b.add(kVarKind, 200, 60);
    at(b.d, 1).VarName = "a";
    at(b.d, 1).Name = "A";
    const WriteBack result =
        writeBackElement(b.d, 0, {"A", "a", "0", "0", "", {}, {}}, {"var: ", "element: "});
    // Both typed names belong to element 1, and only the variable name is reported.
    EXPECT_EQ(result.message, "var: 1");
}

TEST(ExchangeTest, NoElementAtTheIndexWritesNothing) {
    DiagramBuilder b;
    b.add(kVarKind, 60, 60);
    b.d.Modified = false;
    // The diagram has the single index 0, so 4 lies past the end and -1 before the start. Both are
    // turned away without touching the diagram.
    EXPECT_FALSE(writeBackElement(b.d, 4, {}, kEnglish).written);
    EXPECT_FALSE(writeBackElement(b.d, -1, {}, kEnglish).written);
    EXPECT_FALSE(b.d.Modified);
}

// Elements keep the variable name they were placed with ("Var1") until their dialog first
// writes it back; formulas that use them hold it in small letters.
TEST(ExchangeTest, RenamingAPlacedNameRewritesTheFormulasThatUseIt) {
    DiagramBuilder b;
    const std::int32_t state = b.add(kStateKind, 100, 100);
    const std::int32_t rate = b.add(kConstKind, 300, 100);
    // The connection from the constant to the state is what lets a rename of the constant reach
    // the state's formula.
    b.link(rate, state);
    ASSERT_EQ(at(b.d, rate).VarName, "Var1");
    TypedElement typed = untouched(at(b.d, state));
    typed.VarName = "Var0";
    typed.Equation = "Var1*Var0*(1-Var0/100)";
    ASSERT_TRUE(writeBackElement(b.d, state, typed, kEnglish).written);
    ASSERT_EQ(at(b.d, state).Equation, "var1*var0*(1-var0/100)");

    typed = untouched(at(b.d, rate));
    typed.VarName = "r";
    ASSERT_TRUE(writeBackElement(b.d, rate, typed, kEnglish).written);
    // The stored name is still "Var1" while the formula holds "var1", so the old name has to be
    // brought to small letters before it is looked for.
    EXPECT_EQ(at(b.d, state).Equation, "r*var0*(1-var0/100)");

    typed = untouched(at(b.d, state));
    typed.VarName = "Pop";
    ASSERT_TRUE(writeBackElement(b.d, state, typed, kEnglish).written);
    // The state's own name occurs twice in its formula and both are replaced, while the r from the
    // earlier rename stays.
    EXPECT_EQ(at(b.d, state).Equation, "r*pop*(1-pop/100)");
}

// The window keeps the dialog open on a clash: it needs to know which box to point at and
// which elements hold the name.
TEST(ExchangeTest, AClashSaysWhichNameAndWhichElements) {
    DiagramBuilder b;
    for (int i = 0; i < 4; ++i) b.add(kVarKind, 60 + 100 * i, 60);
    at(b.d, 1).VarName = "a";
    at(b.d, 3).VarName = "A";
    at(b.d, 2).Name = "Birth";
    TypedElement typed = untouched(at(b.d, 0));
    typed.VarName = "a";
    WriteBack result = writeBackElement(b.d, 0, typed, kEnglish);
    EXPECT_EQ(result.clash, NameClash::VariableName);
    // The same indices as in the message, as numbers in ascending order.
    EXPECT_EQ(result.clashing, (std::vector<std::int32_t>{1, 3}));
    typed.VarName = "fresh";
    typed.Name = "birth";
    result = writeBackElement(b.d, 0, typed, kEnglish);
    // With the variable name now free, the clash points at the other box, and the list holds only
    // the element found by this check.
    EXPECT_EQ(result.clash, NameClash::ElementName);
    EXPECT_EQ(result.clashing, (std::vector<std::int32_t>{2}));
    typed.Name = "New";
    result = writeBackElement(b.d, 0, typed, kEnglish);
    EXPECT_TRUE(result.written);
    // A successful write reports no clash and an empty list, so neither keeps anything from the
    // refused attempts before.
    EXPECT_EQ(result.clash, NameClash::None);
    EXPECT_TRUE(result.clashing.empty());
}

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "diagram/check.h"
#include "tests/diagram/diagram_builder.h"
#include "tests/diagram/logistic_diagram.h"

using namespace tavo;
using tavo::testing::DiagramBuilder;

namespace {

const DiagramMessages kEnglish = diagramMessages("English");
const DiagramMessages kVietnamese = diagramMessages("Vietnamese");

TElement& element(DiagramBuilder& b, std::int32_t i) {
    return b.d.Elements[static_cast<std::size_t>(i)];
}

// A state with its name, formula and initial value, and nothing connected.
DiagramBuilder loneState() {
    DiagramBuilder b;
    element(b, b.add(kStateKind, 100, 100)).VarName = "s";
    return b;
}

struct CheckCase {
    std::string name;
    std::function<Diagram()> diagram;
    std::vector<std::string> lines;  // in English
};

class CheckLinesTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckLinesTest, ListsTheFindingsThenTheClosingLines) {
    const CheckCase& c = GetParam();
    const Diagram d = c.diagram();
    const CheckResult result = checkDiagram(d);
    EXPECT_EQ(checkLines(result, kEnglish), c.lines);
    const bool noMistakes = !c.lines.empty() && c.lines.back() == "Can not find any mistakes";
    EXPECT_EQ(result.SchemaGood, noMistakes);
    EXPECT_EQ(result.SchemaGood, result.findings.empty());
}

Diagram twoInputsUsing(const std::string& formula) {
    DiagramBuilder b;
    const auto a = b.add(kConstKind, 50, 50);
    const auto c = b.add(kConstKind, 50, 200);
    const auto v = b.add(kVarKind, 200, 120);
    element(b, a).VarName = "a";
    element(b, c).VarName = "c";
    element(b, v).Equation = formula;
    b.link(a, v);
    b.link(c, v);
    return b.d;
}

INSTANTIATE_TEST_SUITE_P(
    Diagrams, CheckLinesTest,
    ::testing::Values(
        CheckCase{"Empty", [] { return Diagram{}; }, {"Can not find any mistakes"}},
        CheckCase{
            "LoneStateIsComplete", [] { return loneState().d; }, {"Can not find any mistakes"}},
        CheckCase{"NewIntermediateIsOnlyNotConnected",
                  [] {
                      DiagramBuilder b;
                      b.add(kVarKind, 100, 100);
                      return b.d;
                  },
                  {"The element \"Element 0\" does not have any conection"}},
        CheckCase{"ConstantWithoutAnything",
                  [] {
                      DiagramBuilder b;
                      TElement& e = element(b, b.add(kConstKind, 100, 100));
                      e.VarName.clear();
                      e.InitialValue.clear();
                      return b.d;
                  },
                  {"The element \"Element 0\" does not have any conection",
                   "Missing variable name of the element \"Element 0\"",
                   "Missing initial value of the variable: Element 0"}},
        CheckCase{"StateWithoutFormulaOrInitialValue",
                  [] {
                      DiagramBuilder b = loneState();
                      element(b, 0).Equation.clear();
                      element(b, 0).InitialValue.clear();
                      return b.d;
                  },
                  {"Missing expression of the variable \"Element 0\"",
                   "Missing initial value of the variable: Element 0"}},
        CheckCase{"TwoInputsNamedNowhere",
                  [] { return twoInputsUsing("1+2"); },
                  {"The formula of the element \"Element 2\" did not use 2 input variable(s)"}},
        CheckCase{"LoneGreaterIsNoDelimiter",
                  [] { return twoInputsUsing("if((a>5))then(c)else(0)"); },
                  {"The formula of the element \"Element 2\" did not use 1 input variable(s)"}},
        CheckCase{"GreaterOrEqualAndBracketsAreDelimiters",
                  [] { return twoInputsUsing("if((a>=5))then((c)*2)else(0)"); },
                  {"All the input elements are used.", "Can not find any mistakes"}},
        CheckCase{"NamesCompareWithoutAsciiCase",
                  [] {
                      Diagram d = twoInputsUsing("A*C");
                      d.Elements[0].VarName = "a";
                      return d;
                  },
                  {"All the input elements are used.", "Can not find any mistakes"}},
        CheckCase{"ChangeRateOfAState",
                  [] {
                      DiagramBuilder b = loneState();
                      const auto k = b.add(kConstKind, 100, 300);
                      element(b, k).VarName = "k";
                      b.link(k, 0);
                      return b.d;
                  },
                  {"Change rate formula of the element \"Element 0\" did not use 1 input "
                   "variables"}},
        // A finding elsewhere does not hide that every connected input is used.
        CheckCase{"AllUsedBesideAFinding",
                  [] {
                      Diagram d = twoInputsUsing("a*c");
                      d.Elements[1].InitialValue.clear();
                      return d;
                  },
                  {"Missing initial value of the variable: Element 1",
                   "All the input elements are used."}},
        CheckCase{"LogisticDiagram",
                  [] { return tavo::testing::logisticDiagram().d; },
                  {"All the input elements are used.", "Can not find any mistakes"}}),
    [](const auto& param) { return param.param.name; });

TEST(CheckTest, FindingsNameTheElementByIndexAndName) {
    const Diagram d = twoInputsUsing("a");
    const CheckResult result = checkDiagram(d);
    ASSERT_EQ(result.findings.size(), 1u);
    EXPECT_EQ(result.findings[0],
              (CheckFinding{FindingKind::InputsNotUsed, 2, "Element 2", false, 1}));
    EXPECT_FALSE(result.allInputsUsed);
}

TEST(CheckTest, VietnameseLines) {
    DiagramBuilder b = loneState();
    element(b, 0).InitialValue.clear();
    const auto v = b.add(kVarKind, 300, 300);
    element(b, v).VarName.clear();
    const auto k = b.add(kConstKind, 100, 300);
    b.link(k, 0);
    b.link(k, v);
    EXPECT_EQ(checkLines(checkDiagram(b.d), kVietnamese),
              (std::vector<std::string>{
                  "Chưa có giá trị ban đầu của biến: Element 0",
                  "Công thức hệ số biến đổi của \"Element 0\" chưa sử dụng 1 biến đầu vào",
                  "Chưa có tên biến của \"Element 1\"",
                  "Công thức của \"Element 1\" chưa sử dụng 1 biến đầu vào"}));
    EXPECT_EQ(checkLines(checkDiagram(Diagram{}), kVietnamese),
              std::vector<std::string>{"Không tìm thấy lỗi trong sơ đồ mô phỏng."});
    EXPECT_EQ(checkLines(checkDiagram(twoInputsUsing("a+c")), kVietnamese).front(),
              "Các yếu tố đầu vào đã được sử dụng hết.");
}

}  // namespace

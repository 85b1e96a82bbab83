#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "evaluator.h"
#include "model_builder.h"

using namespace tavo;

namespace {

// r = 0.3, kcap = 1000, pop = 10, temp = 22 at the current step, as in the worked examples.
SimulationModel exampleNames() {
    ModelBuilder b;
    b.constant("r", 0.3).constant("kcap", 1000).state("pop", 10).listed("temp", 22);
    b.constant("a", 2).constant("b", 5).constant("c", 3).intermediate("factor", 5).at(7);
    return b.model;
}

}  // namespace

struct FormulaCase {
    const char* formula;
    std::variant<double, Message> outcome;
};

void PrintTo(const FormulaCase& c, std::ostream* os) {
    *os << c.formula;
}

class EvaluateFormulaTest : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(EvaluateFormulaTest, GivesTheValueOrTheMessage) {
    const SimulationModel model = exampleNames();
    Evaluator evaluator(model);
    const EvalResult result = evaluator.evaluateformula(GetParam().formula);
    if (const double* expected = std::get_if<double>(&GetParam().outcome)) {
        ASSERT_TRUE(result.ok) << "failed with message " << static_cast<int>(result.error);
        EXPECT_NEAR(result.value, *expected, 1e-12);
    } else {
        ASSERT_FALSE(result.ok) << "gave " << result.value;
        EXPECT_EQ(result.error, std::get<Message>(GetParam().outcome));
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, EvaluateFormulaTest,
    ::testing::Values(FormulaCase{"r*pop*(1-pop/kcap)", 2.97}, FormulaCase{"1/3*3", 0.9999},
                      FormulaCase{"if((temp>20))then(r*pop)else(0)", 3.0},
                      FormulaCase{"if((temp>25)or(not(pop<5)))then(1)else(2)", 1.0},
                      FormulaCase{"2-(0-3)", 5.0}, FormulaCase{"(time)mod(3)", 1.0},
                      FormulaCase{"R * POP", 3.0},
                      FormulaCase{"if (temp > 20) then (1) else (2)", 1.0}));

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, EvaluateFormulaTest,
    ::testing::Values(FormulaCase{"0.00004*1", 0.0}, FormulaCase{"pop+0.00004", 10.00004},
                      FormulaCase{"2*-3", -6.0}, FormulaCase{"5-(0-3)", 8.0},
                      FormulaCase{"-2*3", -6.0}, FormulaCase{"3-2*-4", 11.0},
                      FormulaCase{"5--2*3", 11.0}, FormulaCase{"2*-pop", -20.0},
                      FormulaCase{"---2", -2.0}, FormulaCase{"+-+2", -2.0},
                      FormulaCase{"1e3+1", 1001.0}, FormulaCase{"unknown*2", 0.0},
                      FormulaCase{"2k*3", 0.0}, FormulaCase{"runstep+timestep", 0.0},
                      FormulaCase{"(-7)mod(3)", -1.0}, FormulaCase{"(7)mod(-3)", 1.0},
                      FormulaCase{"(a+1)mod(b)", 3.0}, FormulaCase{"2(3)", 23.0}));

INSTANTIATE_TEST_SUITE_P(
    Functions, EvaluateFormulaTest,
    ::testing::Values(FormulaCase{"arcsin(0.5)", 0.5236}, FormulaCase{"arccos(0.5)", 1.0472},
                      FormulaCase{"arccos(-0.5)", -1.0472}, FormulaCase{"cotg(1)", 0.6421},
                      FormulaCase{"tg(1)", 1.5574}, FormulaCase{"arctan(1)", 0.7854},
                      FormulaCase{"int(2.7)", 2.0}, FormulaCase{"trunc(-2.7)", -2.0},
                      FormulaCase{"abs(0-3)", 3.0}, FormulaCase{"sqr(3)", 9.0},
                      FormulaCase{"sqrt(16)", 4.0}, FormulaCase{"exp(0)", 1.0},
                      FormulaCase{"sin(0)+cos(0)", 1.0}, FormulaCase{"log(1000)", 3.0},
                      FormulaCase{"ln(1)", 0.0}, FormulaCase{"sqrt(sqr(pop))", 10.0}));

INSTANTIATE_TEST_SUITE_P(
    Conditions, EvaluateFormulaTest,
    ::testing::Values(
        FormulaCase{"if((5))then(1)else(2)", 2.0}, FormulaCase{"if(not(1=2))then(1)else(0)", 1.0},
        // left to right without precedence: (a>1 or b<2) and c=4
        FormulaCase{"if((a>1)or(b<2)and(c=4))then(1)else(0)", 0.0},
        FormulaCase{"if((a>1)and(b<2)or(c=3))then(1)else(0)", 1.0},
        FormulaCase{"if((a>1)xor(b>1))then(1)else(0)", 0.0},
        // "factor" contains "or", so the group is read as logical and is false
        FormulaCase{"if((factor>1))then(1)else(0)", 0.0},
        FormulaCase{"if((a<>b))then(1)else(0)", 1.0}, FormulaCase{"if((a>=2))then(1)else(0)", 1.0},
        FormulaCase{"if((a=>2))then(1)else(0)", 0.0},
        FormulaCase{"if(((a>1)=(b>1)))then(1)else(0)", 1.0},
        FormulaCase{"if(((time)mod(2)=1))then(1)else(0)", 1.0},
        FormulaCase{"if((sqrt(4)=2))then(1)else(0)", 1.0},
        FormulaCase{"if((1=1))then(if((2=2))then(5)else(6))else(7)", 5.0},
        FormulaCase{"if((1=1))then(if((2=3))then(5)else(6))else(7)", 6.0},
        FormulaCase{"if((1=2))then(if((2=2))then(5)else(6))else(7)", 7.0},
        FormulaCase{"if((1=2))then(1)else(if((2=2))then(2)else(3))", 2.0},
        FormulaCase{"if((1=1))then(if((1=1))then(if((1=2))then(1)else(2))else(3))else(4)", 2.0},
        FormulaCase{"2+if((1=1))then(3)else(4)", 3.0}));

INSTANTIATE_TEST_SUITE_P(
    Failures, EvaluateFormulaTest,
    ::testing::Values(FormulaCase{"", Message::LoiCongThuc},
                      FormulaCase{"   ", Message::LoiCongThuc},
                      FormulaCase{"pop/0", Message::LoiBieuThucDaiSo},
                      FormulaCase{"unknown+1", Message::LoiBieuThucDaiSo},
                      FormulaCase{"pop>1", Message::LoiBieuThucDaiSo},
                      FormulaCase{"2+", Message::LoiBieuThucDaiSo},
                      FormulaCase{"1e200*1e200", Message::LoiBieuThucDaiSo},
                      FormulaCase{"1e30*1e10", Message::LoiCongThuc},
                      FormulaCase{"sqrt(-1)", Message::LoiTinhHamSo},
                      FormulaCase{"ln(0)", Message::LoiTinhHamSo},
                      FormulaCase{"log(-5)", Message::LoiTinhHamSo},
                      FormulaCase{"cotg(0)", Message::LoiTinhHamSo},
                      FormulaCase{"arccos(0)", Message::LoiTinhHamSo},
                      FormulaCase{"arcsin(1)", Message::LoiTinhHamSo},
                      FormulaCase{"exp(1000)", Message::LoiTinhHamSo},
                      FormulaCase{"(7)mod(0)", Message::LoiCongThuc},
                      FormulaCase{"5)mod(3)", Message::LoiCongThuc},
                      FormulaCase{"((a))mod(2)", Message::LoiBieuThucDaiSo},
                      FormulaCase{"(1+2", Message::LoiBieuThucTrongNgoac},
                      FormulaCase{"if((1=1))then(2)", Message::LoiBieuThucLoGic},
                      FormulaCase{"then(1)if(2)", Message::LoiBieuThucLoGic},
                      FormulaCase{"if((1=1))then(if(2)else(3))else(4)", Message::LoiBieuThucLoGic},
                      FormulaCase{"if((1=1))then()else(2)", Message::LoiBieuThucDaiSo},
                      FormulaCase{"if((=1))then(1)else(2)", Message::LoiBieuThucTuongQuan},
                      FormulaCase{"if((1=(2))then(1)else(2)", Message::LoiBieuThucTrongNgoac}));

TEST(EvaluatorPartsTest, StripBracketsRemovesOnlyTheOuterPair) {
    EXPECT_EQ(stripbrackets("(a)"), "a");
    EXPECT_EQ(stripbrackets("(a)and(b)"), "a)and(b");
    EXPECT_EQ(stripbrackets("a)"), "a)");
}

TEST(EvaluatorPartsTest, FindInnermostGroupTakesTheFirstClosedPair) {
    EXPECT_EQ(findinnermostgroup("((a)+(b))").position, 1u);
    EXPECT_EQ(findinnermostgroup(")(a)").position, 1u);
    EXPECT_EQ(findinnermostgroup("x*(y+(z))").length, 3u);
    EXPECT_THROW(findinnermostgroup("(a"), EvalFailure);
}

TEST(EvaluatorPartsTest, SplitIfThenElseFindsTheElseOfTheFirstThen) {
    long steps = 0;
    const IfParts nested = splitifthenelse("if((x))then(if(y)then(1)else(2))else(3)", steps);
    EXPECT_EQ(nested.condition, "(x)");
    EXPECT_EQ(nested.thenpart, "if(y)then(1)else(2)");
    EXPECT_EQ(nested.elsepart, "3");
    const IfParts prefixed = splitifthenelse("2+if(c)then(a)else(b)", steps);
    EXPECT_EQ(prefixed.condition, "c");
    EXPECT_EQ(prefixed.elsepart, "b");
}

TEST(EvaluatorPartsTest, EvaluateLogicalTestsOrBeforeAndAndXor) {
    EXPECT_TRUE(evaluatelogical("trueorfalse"));
    EXPECT_FALSE(evaluatelogical("truexortrue"));
    EXPECT_FALSE(evaluatelogical("trueandfalse"));
    EXPECT_TRUE(evaluatelogical("falseortrueandtrue"));
    EXPECT_FALSE(evaluatelogical("x>1"));
    EXPECT_TRUE(haslogicaloperator("factor"));
    EXPECT_FALSE(haslogicaloperator("a<b"));
}

TEST(EvaluatorPartsTest, RelationsCompareNumbersOrTruthWords) {
    const SimulationModel model = exampleNames();
    const Evaluator evaluator(model);
    EXPECT_TRUE(evaluator.evaluaterelation("true=true"));
    EXPECT_TRUE(evaluator.evaluaterelation("true<>false"));
    EXPECT_FALSE(evaluator.evaluaterelation("true<false"));
    EXPECT_TRUE(evaluator.evaluaterelation("pop<=10"));
    EXPECT_FALSE(evaluator.evaluaterelation("pop>>1"));
    EXPECT_FALSE(evaluator.evaluaterelation("pop==10"));
}

TEST(EvaluatorPartsTest, ReduceModWritesPlainIntegers) {
    const SimulationModel model = exampleNames();
    const Evaluator evaluator(model);
    EXPECT_EQ(evaluator.reducemod("2+(time)mod(3)*4"), "2+1*4");
    EXPECT_EQ(evaluator.reducemod("((9)mod(5))mod(3)"), "1");
}

TEST(EvaluatorPartsTest, NamesReadTheCurrentStep) {
    ModelBuilder b;
    b.state("pop", 1);
    b.model.statevalue[1] = {1, 2, 3};
    b.model.time = {0, 0.5, 1};
    b.model.runstep = 2;
    Evaluator evaluator(b.model);
    EXPECT_EQ(evaluator.evaluateformula("pop+time+runstep").value, 6.0);
}

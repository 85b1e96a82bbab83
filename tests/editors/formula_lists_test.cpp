#include <gtest/gtest.h>

#include "editors/formula_lists.h"
#include "engine/evaluator.h"
#include "tests/editors/column_text.h"

using namespace tavo::editors;

TEST(FunctionList, FifteenItemsInTheirOrder) {
    EXPECT_EQ(functionListItems().join(u' ').toStdString(),
              "Abs Arccos Arcsin Arctan Cos Cotg Exp Int Lg Ln Sin Sqr Sqrt Tg Trunc");
}

TEST(FunctionList, InsertsTheNameWithBrackets) {
    EXPECT_EQ(functionInsertion(QStringLiteral("Sqrt")), QStringLiteral("Sqrt()"));
    EXPECT_EQ(functionInsertion(QStringLiteral("Abs")), QStringLiteral("Abs()"));
}

// Whatever the list inserts is a function the formula language computes, once the
// formula is stored in small letters.
TEST(FunctionList, EveryInsertionIsComputed) {
    tavo::SimulationModel model;
    tavo::Evaluator evaluator(model);
    for (const QString& item : functionListItems()) {
        QString formula = functionInsertion(item).toLower();
        formula.insert(formula.size() - 1, QStringLiteral("0.5"));
        const auto result = evaluator.evaluateformula(formula.toStdString());
        EXPECT_TRUE(result.ok) << formula.toStdString();
    }
    const auto lg = evaluator.evaluateformula(functionInsertion(QStringLiteral("Lg"))
                                                  .toLower()
                                                  .replace(u')', QStringLiteral("100)"))
                                                  .toStdString());
    ASSERT_TRUE(lg.ok);
    EXPECT_NEAR(lg.value, 2, 1e-12);
}

TEST(InfluenceItems, VariableThenElementNameInBrackets) {
    EXPECT_EQ(influenceItem(QStringLiteral("x"), QStringLiteral("Population")),
              QStringLiteral("x[Population]"));
    EXPECT_EQ(influenceVariable(QStringLiteral("x[Population]")), QStringLiteral("x"));
    EXPECT_EQ(influenceVariable(QStringLiteral("x[a[b]]")), QStringLiteral("x"));
    EXPECT_EQ(influenceVariable(QStringLiteral("[Population]")), QString());
}

TEST(Keypad, TheCommaKeyGivesTheDecimalPoint) {
    EXPECT_EQ(keypadInsertion(QStringLiteral(",")), QStringLiteral("."));
    EXPECT_EQ(keypadInsertion(QStringLiteral("If")), QStringLiteral("If"));
    EXPECT_EQ(keypadInsertion(QStringLiteral("xor")), QStringLiteral("xor"));
}

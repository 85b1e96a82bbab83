// The name-use search for many pairs at once, and the ordering built on it, against the
// pairwise name-use test and the pairwise ordering on generated names and formulas.
#include <gtest/gtest.h>

#include "engine/loader.h"
#include "engine/name_uses.h"
#include "engine/run.h"
#include "tests/engine/working_list_generator.h"

using namespace tavo;

namespace {

// Every pair answered by the search as formulausesname answers it.
void expectSameAsPairwise(const std::vector<std::string>& names,
                          const std::vector<std::string>& formulas) {
    const NameUses uses = findNameUses(names, formulas);
    for (std::size_t f = 0; f < formulas.size(); ++f) {
        for (std::size_t n = 0; n < names.size(); ++n) {
            ASSERT_EQ(uses.uses(f, n), formulausesname(names[n], formulas[f]))
                << "name \"" << names[n] << "\" in \"" << formulas[f] << "\"";
        }
    }
}

}  // namespace

struct UseCase {
    const char* name;
    const char* formula;
    bool uses;
};

class NameUsesCaseTest : public ::testing::TestWithParam<UseCase> {};

TEST_P(NameUsesCaseTest, AnswersAsThePairwiseTest) {
    const UseCase& c = GetParam();
    ASSERT_EQ(formulausesname(c.name, c.formula), c.uses) << "the case itself is wrong";
    const std::vector<std::string> names = {c.name, "a", "b", "ab"};
    const std::vector<std::string> formulas = {c.formula};
    EXPECT_EQ(findNameUses(names, formulas).uses(0, 0), c.uses) << c.name << " in " << c.formula;
    expectSameAsPairwise(names, formulas);
}

INSTANTIATE_TEST_SUITE_P(
    OddCases, NameUsesCaseTest,
    ::testing::Values(
        // A failing occurrence removed leaves a new one that is a whole word.
        UseCase{"ab", "aabb", true}, UseCase{"ab", "aabb+1", true}, UseCase{"ab", "xaabb", false},
        UseCase{"ab", "a(ab)b", true}, UseCase{"aba", "abababa", false},
        UseCase{"aba", "ababa+aba", true}, UseCase{"ab", "aaabbb", true},
        // Names inside longer names, and longer names holding shorter ones.
        UseCase{"pop", "pop1+2", false}, UseCase{"pop", "xpop+pop", true},
        UseCase{"pop1", "pop+pop10", false}, UseCase{"pop1", "pop10+pop1", true},
        // Boundaries: a lone < or > is none, >= and <= are.
        UseCase{"a", "a<b", false}, UseCase{"a", "b>=a", true}, UseCase{"a", "a<=b", true},
        UseCase{"a", "b>a>=c", false}, UseCase{"a", "=a", true}, UseCase{"a", "<=a", true},
        // Letters outside ASCII count as letters; names that are texts of the language, or
        // hold delimiters.
        UseCase{"é", "éé+é", true}, UseCase{"é", "aé", false},
        UseCase{"if", "if((a>1))then(1)", true}, UseCase{"then", "if((a>1))then(1)", true},
        UseCase{"min", "min(a,b)", true}, UseCase{"a+b", "a+b*2", true},
        UseCase{">=", "a>=b", false}, UseCase{"", "a", false}, UseCase{"a", "", false}));

// Names and formulas over a few bytes meet every odd case of the test many times.
TEST(NameUsesTest, ScrambledTextsAnswerAsThePairwiseTest) {
    std::mt19937 random(17);
    const std::vector<std::string> names = {"a",  "b",   "ab",  "aa",  "ba",  "aab", "aba",  "abb",
                                            "a+", "+a",  "=a",  "a<",  ">=",  "a(",  "aaa",  "bab",
                                            "()", "a=b", "<=a", "ab>", "-a-", "+",   "aabaa"};
    for (int round = 0; round < 400; ++round) {
        std::vector<std::string> formulas;
        for (int f = 0; f < 10; ++f) formulas.push_back(generated::scramble(random, random() % 24));
        expectSameAsPairwise(names, formulas);
    }
}

TEST(NameUsesTest, GeneratedFormulasAnswerAsThePairwiseTest) {
    std::mt19937 random(4711);
    for (int round = 0; round < 300; ++round) {
        const generated::WorkingList list = generated::workingList(random, 1 + random() % 20);
        expectSameAsPairwise(generated::namePool(), list.formulas);
    }
}

// The same order, entry for entry, and the same answer, also for lists in a circle (which
// are left as far as the exchanges came).
TEST(WorkingOrderTest, GeneratedListsGetThePairwiseOrder) {
    std::mt19937 random(1917);
    int circles = 0;
    for (int round = 0; round < 3000; ++round) {
        generated::WorkingList list = generated::workingList(random, random() % 40);
        ArrayOfStr names = list.names, formulas = list.formulas;
        const bool expected = orderWorkingListPairwise(list.names, list.formulas);
        ASSERT_EQ(orderWorkingList(names, formulas), expected) << "round " << round;
        ASSERT_EQ(names, list.names) << "round " << round;
        ASSERT_EQ(formulas, list.formulas) << "round " << round;
        circles += expected ? 0 : 1;
    }
    // The generator makes both kinds.
    EXPECT_GT(circles, 100);
    EXPECT_GT(3000 - circles, 100);
}

TEST(WorkingOrderTest, ALongChainDeclaredBackwardsComesOutForwards) {
    ArrayOfStr names, formulas;
    for (int i = 0; i < 200; ++i) {
        names.push_back("v" + std::to_string(i));
        formulas.push_back("v" + std::to_string(i + 1) + "*2");
    }
    ArrayOfStr pairwiseNames = names, pairwiseFormulas = formulas;
    ASSERT_TRUE(orderWorkingListPairwise(pairwiseNames, pairwiseFormulas));
    ASSERT_TRUE(orderWorkingList(names, formulas));
    EXPECT_EQ(names, pairwiseNames);
    EXPECT_EQ(formulas, pairwiseFormulas);
    EXPECT_EQ(names.front(), "v199");
}

// Generated lists as models: loaded, then run, the model's working list stands in the
// pairwise order of its intermediates and rates, circles included.
TEST(WorkingOrderTest, GeneratedModelsRunInThePairwiseOrder) {
    std::mt19937 random(2026);
    for (int round = 0; round < 300; ++round) {
        const generated::WorkingList list = generated::workingList(random, 2 + random() % 20);
        const std::size_t intermediates = random() % list.names.size();
        std::vector<std::string> lines = {"[*]starttime=0",  "[*]endtime=1",
                                          "[*]timestep=1",   "constant_elements",
                                          "listed_elements", "intermediate_elements"};
        for (std::size_t i = 0; i < intermediates; ++i)
            lines.push_back("[*]" + list.names[i] + "=" + list.formulas[i]);
        lines.push_back("state_elements");
        for (std::size_t i = intermediates; i < list.names.size(); ++i) {
            lines.push_back("[*]s" + std::to_string(i) + "=1");
            lines.push_back("[**]" + list.names[i] + "=" + list.formulas[i]);
        }
        SimulationModel model;
        ASSERT_TRUE(loadModelLines(model, lines, ".").ok()) << "round " << round;
        ArrayOfStr names(model.varparamname.begin() + 1, model.varparamname.end());
        ArrayOfStr formulas(model.varparamex.begin() + 1, model.varparamex.end());
        names.insert(names.end(), model.ratename.begin() + 1, model.ratename.end());
        formulas.insert(formulas.end(), model.rateex.begin() + 1, model.rateex.end());
        const bool ordered = orderWorkingListPairwise(names, formulas);
        NoProgress progress;
        const RunOutcome outcome = simulate(model, {}, progress);
        if (!ordered) {
            EXPECT_EQ(outcome.failure, Message::LoiCongThuc) << "round " << round;
        }
        EXPECT_EQ(model.varratename, names) << "round " << round;
        EXPECT_EQ(model.varrateex, formulas) << "round " << round;
    }
}

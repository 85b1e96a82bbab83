// The language kept as text (the settings, the command line) reads back as the language it
// names; only "Vietnamese" names Vietnamese, as the program has always read it.
#include <gtest/gtest.h>

#include <string>

#include "engine/language.h"
#include "engine/texts.h"

using tavo::Language;

namespace {

struct Named {
    const char* name;
    bool vietnamese;
};

class LanguageNameTest : public ::testing::TestWithParam<Named> {};

TEST_P(LanguageNameTest, ReadsAsTheLanguageItNames) {
    const Named& c = GetParam();
    const Language language(std::string(c.name));
    EXPECT_EQ(language.vietnamese(), c.vietnamese);
    EXPECT_EQ(language.name(), c.vietnamese ? "Vietnamese" : "English");
    // Its name reads back as the same language.
    EXPECT_EQ(Language(language.name()), language);
}

INSTANTIATE_TEST_SUITE_P(Names, LanguageNameTest,
                         ::testing::Values(Named{"Vietnamese", true}, Named{"English", false},
                                           Named{"", false}, Named{"vietnamese", false},
                                           Named{"Vietnamese ", false}, Named{"French", false}));

// The texts follow the language, whichever way it was given.
TEST(LanguageTest, TextsFollowTheLanguage) {
    tavo::SimunitTerms vietnamese, english, named;
    tavo::ThuatNguCauTuVEsimunit(vietnamese, Language::Vietnamese);
    tavo::ThuatNguCauTuVEsimunit(english, Language::English);
    tavo::ThuatNguCauTuVEsimunit(named, Language("French"));
    EXPECT_EQ(vietnamese.dfName, "Không tên");
    EXPECT_EQ(english.dfName, "No name");
    EXPECT_EQ(named.dfName, english.dfName);
}

}  // namespace

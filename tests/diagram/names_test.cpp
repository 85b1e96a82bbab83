#include <gtest/gtest.h>

#include "diagram/links.h"
#include "diagram/names.h"

using namespace tavo;

namespace {

Diagram withNames(std::initializer_list<std::pair<const char*, const char*>> names) {
    Diagram d;
    for (const auto& [name, var] : names) {
        InsertElement(d, kVarKind, 0, 0, "");
        d.Elements.back().Name = name;
        d.Elements.back().VarName = var;
    }
    return d;
}

}  // namespace

TEST(NameCheckTest, VariableNamesCompareWithoutBlanksAndAsciiCase) {
    const Diagram d =
        withNames({{"a", "y"}, {"b", "z"}, {"c", "x1"}, {"d", "w"}, {"e", "x1"}, {"f", "X1"}});
    std::string ss;
    EXPECT_TRUE(trungtenbien(d, "X 1", 4, "Duplicate name with variable: ", ss));
    EXPECT_EQ(ss, "Duplicate name with variable: 2/5");
}

TEST(NameCheckTest, NoMatchLeavesThePrefixAlone) {
    const Diagram d = withNames({{"Population", "p"}, {"Birth Rate", "b"}});
    std::string ss = "old";
    EXPECT_FALSE(trungtenbien(d, "p", 0, "Trùng tên với biến: ", ss));
    EXPECT_EQ(ss, "Trùng tên với biến: ");
    EXPECT_FALSE(trungtenyeuto(d, "Death", -1, "Trùng tên với yếu tố: ", ss));
    EXPECT_EQ(ss, "Trùng tên với yếu tố: ");
}

TEST(NameCheckTest, ElementNamesAreCheckedAgainstNameOnly) {
    const Diagram d = withNames({{"Population", "p"}, {"Birth Rate", "birthrate"}});
    std::string ss;
    EXPECT_TRUE(trungtenyeuto(d, "birthRATE", 0, "Duplicate name with element: ", ss));
    EXPECT_EQ(ss, "Duplicate name with element: 1");
    EXPECT_FALSE(trungtenyeuto(d, "birthRATE", 1, "Duplicate name with element: ", ss));
}

TEST(NameCheckTest, LettersBeyondAsciiKeepTheirCase) {
    const Diagram d = withNames({{"Ánh", "Đa"}});
    std::string ss;
    EXPECT_FALSE(trungtenbien(d, "đa", -1, "", ss));
    EXPECT_TRUE(trungtenbien(d, "ĐA", -1, "", ss));
    EXPECT_EQ(ss, "0");
}

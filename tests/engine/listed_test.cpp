#include <gtest/gtest.h>

#include "engine/listed.h"

using namespace tavo;

struct ListedCase {
    const char* mode;
    double time;
    double value;
};

class ListedValueTest : public ::testing::TestWithParam<ListedCase> {};

TEST_P(ListedValueTest, FollowsTheModeOfItsPoints) {
    const TRealArray times = {0, 5, 10};
    const TRealArray values = {20, 25, 22};
    const auto& c = GetParam();
    EXPECT_NEAR(TinhLFValue1(c.mode, times, values, c.time), c.value, 1e-12)
        << c.mode << " " << c.time;
}

INSTANTIATE_TEST_SUITE_P(Points, ListedValueTest,
                         ::testing::Values(ListedCase{"-+-", 2, 22}, ListedCase{"-+-", 5, 25},
                                           ListedCase{"-+-", 7.5, 23.5}, ListedCase{"-+-", -1, 0},
                                           ListedCase{"-+-", 12, 0}, ListedCase{"+++", -1, 19},
                                           ListedCase{"+++", 12, 20.8}, ListedCase{"---", 0, 20},
                                           ListedCase{"---", 2, 0}, ListedCase{"x+y", 12, 0}));

TEST(ListedValueTest, ASinglePointHasItsValueOnlyThere) {
    EXPECT_EQ(TinhLFValue1("---", {3}, {7}, 3), 7);
    EXPECT_EQ(TinhLFValue1("---", {3}, {7}, 4), 0);
    EXPECT_EQ(TinhLFValue1("+++", {3}, {7}, 4), 0);
}

TEST(ListedValueTest, EqualEndTimesDivideByZeroOnlyWhereUsed) {
    EXPECT_THROW(TinhLFValue1("+--", {1, 1, 5}, {2, 3, 4}, 0), ListedDivisionByZero);
    EXPECT_EQ(TinhLFValue1("-+-", {1, 1, 5}, {2, 3, 4}, 3), 3.5);
}

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/numbers.h"

using namespace tavo;

struct GeneralCase {
    double value;
    int precision;
    const char* separator;
    const char* text;
};

class GeneralFormatTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralFormatTest, WritesTheShortestText) {
    const auto& c = GetParam();
    const int exponentDigits = c.precision == 7 ? 4 : 0;
    EXPECT_EQ(formatGeneral(c.value, c.precision, c.separator, exponentDigits), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralFormatTest,
    ::testing::Values(
        GeneralCase{0, 7, ".", "0"}, GeneralCase{0.5, 7, ".", "0.5"},
        GeneralCase{0.5, 7, ",", "0,5"}, GeneralCase{12.97, 7, ".", "12.97"},
        GeneralCase{12345678, 7, ".", "1.234568E+0007"}, GeneralCase{1234567, 7, ".", "1234567"},
        GeneralCase{9999999.6, 7, ".", "1E+0007"}, GeneralCase{-2.5, 7, ",", "-2,5"},
        GeneralCase{0.00001, 7, ".", "0.00001"}, GeneralCase{0.000009, 7, ".", "9E-0006"},
        GeneralCase{1.0 / 3, 7, ".", "0.3333333"},
        GeneralCase{1.0 / 3, 15, ".", "0.333333333333333"}, GeneralCase{0.1 + 0.2, 15, ".", "0.3"},
        GeneralCase{1.2, 15, ".", "1.2"}, GeneralCase{1e20, 15, ".", "1E+20"},
        GeneralCase{123456789012345678.0, 15, ",", "1,23456789012346E+17"},
        GeneralCase{100, 15, ".", "100"}, GeneralCase{-0.0001234, 15, ".", "-0.0001234"}));

struct PlainCase {
    double value;
    const char* separator;
    const char* text;
};

class PlainFormatTest : public ::testing::TestWithParam<PlainCase> {};

// The general format's 15 digits, never with an exponent, and read back to the same value.
TEST_P(PlainFormatTest, WritesTheDigitsOut) {
    const auto& c = GetParam();
    EXPECT_EQ(formatPlain(c.value, 15, c.separator), c.text);
    if (std::string_view(c.separator) == "." && std::isfinite(c.value)) {
        EXPECT_EQ(parseFormulaNumber(c.text), parseFormulaNumber(formatGeneral15(c.value, ".")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainFormatTest,
    ::testing::Values(PlainCase{0, ".", "0"}, PlainCase{2.5, ",", "2,5"},
                      PlainCase{1e3, ".", "1000"}, PlainCase{0.000001, ".", "0.000001"},
                      PlainCase{0.00001, ",", "0,00001"}, PlainCase{-1.5e-7, ".", "-0.00000015"},
                      PlainCase{1e20, ".", "100000000000000000000"},
                      PlainCase{123456789012345678.0, ",", "123456789012346000"},
                      PlainCase{1.0 / 3, ".", "0.333333333333333"},
                      PlainCase{std::numeric_limits<double>::infinity(), ".", "INF"}));

TEST(PlainFormatTest, TheSmallestAndLargestDoublesComeBack) {
    for (const double v : {std::numeric_limits<double>::denorm_min(), 1e-300, 1e300,
                           std::numeric_limits<double>::max() / 2}) {
        const std::string text = formatPlain(v, 15, ".");
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos);
        EXPECT_EQ(parseFormulaNumber(text), parseFormulaNumber(formatGeneral15(v, ".")));
    }
}

struct FourDecimalCase {
    double value;
    const char* text;
};

class FourDecimalTest : public ::testing::TestWithParam<FourDecimalCase> {};

TEST_P(FourDecimalTest, WritesFourDecimalsWithHalvesAwayFromZero) {
    EXPECT_EQ(fourDecimalText(GetParam().value).value_or("none"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FourDecimalTest,
    ::testing::Values(FourDecimalCase{1.0 / 3, "0.3333"}, FourDecimalCase{2, "2.0000"},
                      FourDecimalCase{-0.00001, "-0.0000"}, FourDecimalCase{0, "0.0000"},
                      FourDecimalCase{0.00004, "0.0000"}, FourDecimalCase{0.00005, "0.0001"},
                      FourDecimalCase{-0.00005, "-0.0001"}, FourDecimalCase{2.97, "2.9700"},
                      FourDecimalCase{9.99995, "10.0000"}, FourDecimalCase{-6, "-6.0000"},
                      FourDecimalCase{0.12345, "0.1235"}, FourDecimalCase{1.00005, "1.0001"},
                      FourDecimalCase{123456789.12345, "123456789.1234"},
                      FourDecimalCase{1e30, "1000000000000000020000000000000.0000"},
                      FourDecimalCase{1e36, "none"},
                      FourDecimalCase{std::numeric_limits<double>::infinity(), "none"}));

TEST(ParseNumberTest, FormulaNumbersUseTheDotOnly) {
    EXPECT_EQ(parseFormulaNumber("12.5").value(), 12.5);
    EXPECT_EQ(parseFormulaNumber("-3").value(), -3);
    EXPECT_EQ(parseFormulaNumber("1e5").value(), 1e5);
    EXPECT_EQ(parseFormulaNumber("5.").value(), 5);
    EXPECT_EQ(parseFormulaNumber(".5").value(), 0.5);
    EXPECT_TRUE(std::isinf(parseFormulaNumber("1e999").value()));
    EXPECT_EQ(parseFormulaNumber("1e-999").value(), 0);
    for (const char* bad : {"", "-", "1e", "2k", "1,5", "inf", "nan", "1..2", "e5", " 1"})
        EXPECT_FALSE(parseFormulaNumber(bad).has_value()) << bad;
}

TEST(ParseNumberTest, UserNumbersUseTheLocaleSeparator) {
    EXPECT_EQ(parseUserDecimal("0,3", ",").value(), 0.3);
    EXPECT_EQ(parseUserDecimal("0.3", ".").value(), 0.3);
    EXPECT_FALSE(parseUserDecimal("0.3", ",").has_value());
    EXPECT_EQ(parseUserDecimal("-1e-3", ".").value(), -0.001);
    EXPECT_FALSE(parseUserDecimal("1e999", ".").has_value());
    EXPECT_FALSE(parseUserDecimal("", ".").has_value());
}

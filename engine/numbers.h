#pragma once
// Number texts: the general format of tables and files, the four-decimal text that the
// evaluator writes back into formulas, and reading decimals.
#include <optional>
#include <string>
#include <string_view>

namespace tavo {

// The general number format: the shortest text of at most `precision` significant digits,
// without trailing zeros; fixed notation when |value| >= 0.00001 and the integer part has
// no more than `precision` digits, scientific otherwise ("1.5E+20", the exponent written
// with at least `minExponentDigits` digits). `decimalSeparator` replaces ".".
std::string formatGeneral(double value, int precision, std::string_view decimalSeparator,
                          int minExponentDigits = 0);

// The digits of the general format, always in fixed notation, however many zeros that
// takes: 1e20 gives "100000000000000000000" and 0.000001 gives "0.000001". Formulas read
// such a text back to the same value, where an exponent with a sign would split it into
// two terms. Not finite values are written as formatGeneral writes them.
std::string formatPlain(double value, int precision, std::string_view decimalSeparator);

// Times and the start time: 15 significant digits.
inline std::string formatGeneral15(double value, std::string_view decimalSeparator) {
    return formatGeneral(value, 15, decimalSeparator, 0);
}

// Element values of a results table: 7 significant digits, four exponent digits.
inline std::string formatGeneral7(double value, std::string_view decimalSeparator) {
    return formatGeneral(value, 7, decimalSeparator, 4);
}

// Values beyond this magnitude cannot be written as a four-decimal number text.
inline constexpr double kLargestNumberText = 6.6461399789245794e35;  // 2^119

// Fixed notation with exactly four decimals, halves rounded away from zero, "." as
// separator: 1/3 gives "0.3333", -0.00001 gives "-0.0000". Empty when the value is not
// finite or exceeds kLargestNumberText.
std::optional<std::string> fourDecimalText(double value);

// A whole text as a decimal number with "." (formulas): optional sign, digits with an
// optional fraction, optional exponent. Too large gives an infinity, too small zero.
std::optional<double> parseFormulaNumber(std::string_view text);

// A whole text as a decimal number in the user's format (time frames, listed points).
std::optional<double> parseUserDecimal(std::string_view text, std::string_view decimalSeparator);

}  // namespace tavo

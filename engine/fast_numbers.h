#pragma once
// Fast roads to the number texts of numbers.h, for the loops that write millions of them: the
// value a four-decimal number text reads back as, and the general format appended to a
// buffer. Each gives exactly what the texts of numbers.h give; where a fast road cannot be
// sure (a value near a half of its last place), it takes the slow exact one.
#include <cmath>
#include <string>
#include <string_view>

namespace tavo {

namespace detail {
bool fourDecimalValueSlow(double value, double& out);
}

// The value that fourDecimalText(value) reads back as with parseFormulaNumber; false when
// there is no such text (a value that is not finite or too large).
//
// Rounding value * 10^4 to the nearest integer R gives the text's digits whenever the
// product is not within its own rounding error (and the 18-digit rounding of the text) of a
// half; R / 10^4 is then correctly rounded, as reading the text back is. The margin grows
// with the product, so that beyond 2^47 every value takes the slow road.
inline bool fourDecimalValue(double value, double& out) {
    const double scaled = std::fabs(value) * 1e4;
    const double nearest = (scaled + 0x1.8p52) - 0x1.8p52;  // round to an integer, below 2^51
    if (std::fabs(scaled - nearest) < 0.5 - scaled * 0x1p-48) {
        const double magnitude = nearest / 1e4;
        out = value < 0 ? -magnitude : magnitude;
        return true;
    }
    return detail::fourDecimalValueSlow(value, out);
}

// Appends formatGeneral(value, precision, decimalSeparator, minExponentDigits).
void appendGeneral(std::string& out, double value, int precision, std::string_view decimalSeparator,
                   int minExponentDigits);

inline void appendGeneral15(std::string& out, double value, std::string_view decimalSeparator) {
    appendGeneral(out, value, 15, decimalSeparator, 0);
}

inline void appendGeneral7(std::string& out, double value, std::string_view decimalSeparator) {
    appendGeneral(out, value, 7, decimalSeparator, 4);
}

}  // namespace tavo

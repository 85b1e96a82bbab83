#include "engine/fast_numbers.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "engine/numbers.h"

namespace tavo {

namespace detail {

bool fourDecimalValueSlow(double value, double& out) {
    const auto text = fourDecimalText(value);
    if (!text) return false;
    const auto number = parseFormulaNumber(*text);
    if (!number) return false;
    out = *number;
    return true;
}

}  // namespace detail

namespace {

// Significant digits of a magnitude, value = d.ddd x 10^exponent.
struct Digits {
    char digit[24];
    int count = 0;
    int exponent = 0;
};

// Reads to_chars' scientific form "d.ddde+xx".
void readScientific(const char* begin, const char* end, Digits& d) {
    d.count = 0;
    const char* p = begin;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') d.digit[d.count++] = *p;
    }
    ++p;
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    int exponent = 0;
    for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    d.exponent = negative ? -exponent : exponent;
}

// Seven significant digits of a magnitude written in fixed notation, from the magnitude
// times a power of ten: below 2^23 that product is within 2^-30 of the exact one, so its
// nearest integer is the rounding of the exact value unless the product lies near a half.
bool sevenDigits(double magnitude, Digits& d) {
    static constexpr double kPowers[] = {1,   1e1, 1e2, 1e3,  1e4,  1e5, 1e6,
                                         1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    static constexpr double kDecades[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1,
                                          1e1,  1e2,  1e3,  1e4,  1e5,  1e6};
    if (!(magnitude >= 0.00001 && magnitude < 1e7)) return false;
    int exponent = 6;
    while (exponent > -5 && magnitude < kDecades[exponent + 5]) --exponent;
    double scaled = magnitude * kPowers[6 - exponent];
    if (scaled < 999999.5) {
        if (exponent == -5) return false;
        --exponent;
        scaled = magnitude * kPowers[6 - exponent];
    }
    const double nearest = (scaled + 0x1.8p52) - 0x1.8p52;
    if (!(std::fabs(scaled - nearest) < 0.5 - 1e-8)) return false;
    auto digits = static_cast<std::uint32_t>(nearest);
    if (digits >= 10000000) {
        digits = 1000000;
        ++exponent;
    }
    for (int i = 6; i >= 0; --i) {
        d.digit[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    d.count = 7;
    d.exponent = exponent;
    return true;
}

// |value| correctly rounded to `precision` significant digits, without trailing zeros.
//
// The shortest digits that read back as the value lie within half a unit in the last place
// of the value; for a normal double that is far below half a unit of the 7th or 15th digit,
// so they round to the same digits as the value itself, except where they end exactly on a
// 5 just after the last kept digit: then the value may lie on either side of that half, and
// the exact rounding decides.
Digits roundedDigits(double magnitude, int precision) {
    char buffer[64];
    Digits d;
    if (precision == 7 && sevenDigits(magnitude, d)) {
        while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
        return d;
    }
    if (magnitude < DBL_MIN) {
        const auto exact = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                         std::chars_format::scientific, precision - 1);
        readScientific(buffer, exact.ptr, d);
    } else {
        const auto shortest =
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
        readScientific(buffer, shortest.ptr, d);
    }
    if (d.count > precision) {
        const char next = d.digit[precision];
        if (next == '5' && d.count == precision + 1) {
            const auto exact = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                             std::chars_format::scientific, precision - 1);
            readScientific(buffer, exact.ptr, d);
        } else {
            d.count = precision;
            if (next >= '5') {
                int i = precision - 1;
                while (i >= 0 && d.digit[i] == '9') d.digit[i--] = '0';
                if (i >= 0) {
                    ++d.digit[i];
                } else {
                    d.digit[0] = '1';
                    ++d.exponent;
                }
            }
        }
    }
    while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
    return d;
}

void appendExponent(std::string& out, int exponent, int minDigits) {
    out += exponent < 0 ? '-' : '+';
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::abs(exponent)).ptr;
    const int digits = static_cast<int>(end - buffer);
    if (digits < minDigits) out.append(static_cast<std::size_t>(minDigits - digits), '0');
    out.append(buffer, end);
}

}  // namespace

void appendGeneral(std::string& out, double value, int precision, std::string_view decimalSeparator,
                   int minExponentDigits) {
    if (std::isnan(value)) {
        out += "NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
        return;
    }
    if (value == 0) {
        out += '0';
        return;
    }
    if (value < 0) out += '-';
    const double magnitude = std::fabs(value);
    const Digits d = roundedDigits(magnitude, precision);
    const auto count = static_cast<std::size_t>(d.count);
    if (magnitude >= 0.00001 && d.exponent < precision) {
        if (d.exponent >= 0) {
            const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
            if (count <= integerDigits) {
                out.append(d.digit, count);
                out.append(integerDigits - count, '0');
            } else {
                out.append(d.digit, integerDigits);
                out += decimalSeparator;
                out.append(d.digit + integerDigits, count - integerDigits);
            }
        } else {
            out += '0';
            out += decimalSeparator;
            out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            out.append(d.digit, count);
        }
        return;
    }
    out += d.digit[0];
    if (count > 1) {
        out += decimalSeparator;
        out.append(d.digit + 1, count - 1);
    }
    out += 'E';
    appendExponent(out, d.exponent, minExponentDigits);
}

}  // namespace tavo

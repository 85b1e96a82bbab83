#include "engine/fast_numbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/numbers.h"

namespace tavo {

namespace detail {

namespace {

// 5^p for p up to 23, below 2^54.
constexpr std::uint64_t powerOfFive(int p) {
    std::uint64_t v = 1;
    for (int i = 0; i < p; ++i) v *= 5;
    return v;
}

int decimalDigits(std::uint64_t v) {
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

// The four-decimal value of a value whose product with 10^4 lies near a half, found without
// the text, for magnitudes from 2.5e-5 to 2^47 / 10^4; false where it cannot say.
//
// The text takes the magnitude a to 18 significant digits (the nearest, halves to even) and
// then rounds at the fourth decimal with halves going up. Between the four-decimal numbers
// k and k + 1 (in units of 10^-4) the half H = (2k + 1) * 5 * 10^-5 has at most 18
// significant digits, so the text rounds up exactly when the 18 digits of a are at least H,
// that is when a >= T = H - u / 2, u = 10^(e - 17) being the last place of 18 digits at H,
// whose decimal exponent is e (a at T ties to H, whose 18th digit is even). With
// P = 18 - e, T = t * 10^-P for the integer t = (2k + 1) * 5 * 10^(P - 5) - 5; a = m * 2^q
// is compared with it exactly as m * 5^P * 2^(q + P) >= t.
bool fourDecimalValueNearHalf(double value, double& out) {
    const double a = std::fabs(value);
    const double scaled = a * 1e4;
    if (!(scaled >= 0.25) || scaled >= 0x1p47) return false;
    const auto k = static_cast<std::uint64_t>(scaled);
    // The product must be nearer the half than an integer, so that k is its floor.
    const double fraction = scaled - static_cast<double>(k);
    if (fraction < 0.25 || fraction > 0.75) return false;
    const std::uint64_t half = (2 * k + 1) * 5;  // H * 10^5
    const int exponent = decimalDigits(half) - 1 - 5;
    const int p = 18 - exponent;
    if (p < 6 || p > 23) return false;
    std::uint64_t t = half;
    for (int i = 5; i < p; ++i) t *= 10;
    t -= 5;
    int q = 0;
    const double mantissa = std::frexp(a, &q);  // a = mantissa * 2^q, mantissa in [0.5, 1)
    const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    q -= 53;
    const unsigned __int128 scaledM = static_cast<unsigned __int128>(m) * powerOfFive(p);
    // Over the magnitudes taken, q + p lies between -46 and -11.
    const int shift = q + p;
    if (shift >= 0 || shift <= -64) return false;
    const bool up = scaledM >= (static_cast<unsigned __int128>(t) << -shift);
    const std::uint64_t r = up ? k + 1 : k;
    if (r == 0) return false;
    out = std::copysign(static_cast<double>(r) / 1e4, value);
    return true;
}

}  // namespace

bool fourDecimalValueSlow(double value, double& out) {
    if (fourDecimalValueNearHalf(value, out)) return true;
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

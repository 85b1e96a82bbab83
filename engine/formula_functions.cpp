#include "engine/formula_functions.h"

#include <array>
#include <cmath>
#include <limits>

namespace tavo {

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr double kInt64Limit = 9223372036854775808.0;

double arcsinValue(double x) {
    const double d = 1 - x * x;
    if (d < 0) return kNoValue;
    const double root = std::sqrt(d);
    if (root == 0) return kNoValue;
    return std::atan(x / root);
}

double arccosValue(double x) {
    const double d = 1 - x * x;
    if (d < 0 || x == 0) return kNoValue;
    return std::atan(std::sqrt(d) / x);
}

double truncValue(double x) {
    if (!(std::fabs(x) < kInt64Limit)) return kNoValue;
    return std::trunc(x);
}

double sqrtValue(double x) {
    if (x < 0) return kNoValue;
    return std::sqrt(x);
}

double cotgValue(double x) {
    const double s = std::sin(x);
    if (s == 0) return kNoValue;
    return std::cos(x) / s;
}

double logValue(double x) {
    if (x <= 0) return kNoValue;
    return std::log(x) / std::log(10.0);
}

double tgValue(double x) {
    const double c = std::cos(x);
    if (c == 0) return kNoValue;
    return std::sin(x) / c;
}

double lnValue(double x) {
    if (x <= 0) return kNoValue;
    return std::log(x);
}

constexpr std::array<FormulaFunction, 15> kFunctions = {{
    {"arctan", [](double x) { return std::atan(x); }},
    {"arcsin", arcsinValue},
    {"arccos", arccosValue},
    {"trunc", truncValue},
    {"sqrt", sqrtValue},
    {"cotg", cotgValue},
    {"abs", [](double x) { return std::fabs(x); }},
    {"sqr", [](double x) { return x * x; }},
    {"exp", [](double x) { return std::exp(x); }},
    {"sin", [](double x) { return std::sin(x); }},
    {"cos", [](double x) { return std::cos(x); }},
    {"int", [](double x) { return std::trunc(x); }},
    {"log", logValue},
    {"tg", tgValue},
    {"ln", lnValue},
}};

constexpr bool longerNamesFirst() {
    for (std::size_t i = 1; i < kFunctions.size(); ++i) {
        if (kFunctions[i - 1].name.size() < kFunctions[i].name.size()) return false;
    }
    return true;
}
static_assert(longerNamesFirst());

}  // namespace

std::span<const FormulaFunction> formulaFunctions() {
    return kFunctions;
}

std::optional<std::int32_t> formulaModulo(double a, double b) {
    if (!(std::fabs(a) < kInt64Limit) || !(std::fabs(b) < kInt64Limit)) return std::nullopt;
    const auto ia = static_cast<std::int64_t>(std::trunc(a));
    const auto ib = static_cast<std::int64_t>(std::trunc(b));
    if (ib == 0) return std::nullopt;
    const std::int64_t remainder = ib == -1 ? 0 : ia % ib;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(remainder));
}

}  // namespace tavo

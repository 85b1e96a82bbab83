#pragma once
// The functions and the modulo of the formula language, shared by the text-rewriting
// evaluator and the compiled formulas so that both compute every value with the same code.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tavo {

// A function of the formula language. Every one takes one argument: mod, the only operator
// written as a word, is reduced apart. `compute` gives a value that is not finite where the
// function has none (sqrt(-1), ln(0), cotg(0), an overflow): a function failure.
struct FormulaFunction {
    std::string_view name;
    double (*compute)(double x);
};

// In the order they are tried: a name is recognised by the characters that end just before
// its bracket group, so a name that ends another one (sin in arcsin, tg in cotg) comes after.
std::span<const FormulaFunction> formulaFunctions();

// (a)mod(b): both truncated toward zero to 64-bit integers, the remainder with the sign of a,
// taken as a 32-bit integer. Empty when an operand is beyond 64 bits or b truncates to zero.
std::optional<std::int32_t> formulaModulo(double a, double b);

}  // namespace tavo

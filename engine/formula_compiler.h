#pragma once
// Compiles a formula into a FormulaProgram that gives, for every value of the model, the
// result of the text-rewriting evaluator bit for bit, or declines where that evaluator fails.
//
// The compiler replays the rewriting on a skeleton of the working text in which every value
// that would be written back stands as one mark. Whatever the rewriting decides from the
// characters alone (where an if-expression splits, which operand a product takes, whether a
// group is logical, which function applies) is decided here once; only values are left to
// the program. It accepts the shapes whose rewriting it can prove equal to computing each
// operation in 64-bit floating point and writing the result back as its four-decimal text:
// single operators between operands, a sign only before the first term or before a name or
// number right after "*" or "/", marks and names that touch only operators, function names
// that are whole words, and mod over operands without brackets. Any other shape (those the
// rewriting gives a surprising meaning to, such as 2(3), 2*-(0-3), a--b or xsin(1)), any
// formula that fails whatever the values, and formulas longer than kLongestCompiledFormula
// characters get no program: the text-rewriting evaluator computes them.
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/formula_program.h"

namespace tavo {

inline constexpr std::size_t kLongestCompiledFormula = 4096;

std::optional<FormulaProgram> compileFormula(std::string_view formula, const NameTable& names);

}  // namespace tavo

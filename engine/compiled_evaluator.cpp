#include "engine/compiled_evaluator.h"

#include <utility>

#include "engine/formula_compiler.h"

namespace tavo {

void CompiledEvaluator::reserve(std::size_t formulas) {
    programs_.reserve(programs_.size() + formulas);
    compiled_.reserve(compiled_.size() + formulas);
    texts_.reserve(texts_.size() + formulas);
}

CompiledEvaluator::Handle CompiledEvaluator::prepare(std::string_view formula) {
    std::optional<FormulaProgram> program = compileFormula(formula, reference_.names());
    programs_.push_back(program ? arena_.add(*program) : kNoProgram);
    compiled_.push_back(std::move(program));
    texts_.emplace_back(formula);
    return programs_.size() - 1;
}

}  // namespace tavo

#include "compiled_evaluator.h"

#include "formula_compiler.h"

namespace tavo {

CompiledEvaluator::Handle CompiledEvaluator::prepare(std::string_view formula) {
    const std::optional<FormulaProgram> program = compileFormula(formula, reference_.names());
    programs_.push_back(program ? arena_.add(*program) : kNoProgram);
    texts_.emplace_back(formula);
    return programs_.size() - 1;
}

}  // namespace tavo

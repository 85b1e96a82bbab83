#pragma once
// Formulas prepared once for a run and evaluated at every step: by their compiled program
// where the compiler could prove it, otherwise, and wherever a program declines (every
// failure, every value it cannot be sure of), by the text-rewriting evaluator, which stays
// the judge of the language and reports every failure with its own message.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/evaluator.h"
#include "engine/formula_program.h"

namespace tavo {

class CompiledEvaluator {
  public:
    explicit CompiledEvaluator(const SimulationModel& model) : model_(model), reference_(model) {}

    using Handle = std::size_t;
    // Room for `formulas` more, so that a large model's programs are not moved as they come.
    void reserve(std::size_t formulas);
    Handle prepare(std::string_view formula);

    // The value at model.runstep, or the failure, exactly as evaluateformula gives it.
    EvalResult evaluate(Handle handle) {
        const std::size_t start = programs_[handle];
        double value = 0;
        if (start != kNoProgram && arena_.run(start, model_, value)) return {true, value};
        return reference_.evaluateformula(texts_[handle]);
    }

    bool isCompiled(Handle handle) const { return programs_[handle] != kNoProgram; }
    // The formula's program, or null when it has none.
    const FormulaProgram* program(Handle handle) const {
        return compiled_[handle] ? &*compiled_[handle] : nullptr;
    }
    // The value or the failure as the text-rewriting evaluator gives it.
    EvalResult reference(Handle handle) { return reference_.evaluateformula(texts_[handle]); }

  private:
    static constexpr std::size_t kNoProgram = static_cast<std::size_t>(-1);
    const SimulationModel& model_;
    Evaluator reference_;
    // Programs follow one another in the order they were prepared, as a run takes them.
    ProgramArena arena_;
    std::vector<std::size_t> programs_;
    std::vector<std::optional<FormulaProgram>> compiled_;
    std::vector<std::string> texts_;
};

}  // namespace tavo

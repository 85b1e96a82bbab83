#include "engine/step_program.h"

#include <algorithm>
#include <stdexcept>

namespace tavo {

namespace {

std::int32_t checkedIndex(std::size_t index) {
    if (index > static_cast<std::size_t>(INT32_MAX)) throw std::length_error("step program");
    return static_cast<std::int32_t>(index);
}

}  // namespace

void StepProgram::add(const FormulaProgram& program, const RowColumns& inRow,
                      std::span<const std::uint32_t> targets, const SimulationModel& model) {
    if (targets.empty()) throw std::invalid_argument("a formula without a target");
    if (!steps_.empty()) steps_.pop_back();
    starts_.push_back(steps_.size());
    const std::size_t base = registers_.size();
    registers_.insert(registers_.end(), program.registers_.begin(), program.registers_.end());
    const auto reg = [base](std::uint32_t r) { return checkedIndex(base + r); };
    const auto column = [&inRow](const TRealArray* series) -> const std::uint32_t* {
        const auto it = inRow.find(series->data());
        return it == inRow.end() ? nullptr : &it->second;
    };
    const auto first = static_cast<std::int32_t>(targets[0]);
    const std::uint32_t* source =
        program.isOneName() ? column(program.loads_[0].slot.series) : nullptr;
    if (source) {
        push(ProgramOp::YieldRow, first, packPair(static_cast<std::int32_t>(*source), 0));
    } else {
        for (const FormulaProgram::Load& load : program.loads_) {
            const std::int32_t dst = reg(load.dst);
            switch (load.slot.kind) {
                case NameTable::Kind::Series:
                    if (const std::uint32_t* c = column(load.slot.series)) {
                        push(ProgramOp::LoadRow, dst, *c);
                    } else {
                        push(ProgramOp::LoadSeries, dst,
                             reinterpret_cast<std::uintptr_t>(load.slot.series));
                    }
                    break;
                case NameTable::Kind::Runstep:
                case NameTable::Kind::Time:
                    push(ProgramOp::LoadWord, dst, 0, static_cast<std::uint8_t>(load.slot.kind));
                    break;
                default:
                    registers_[static_cast<std::size_t>(dst)] =
                        NameTable::valueAt(model, load.slot, model.runstep);
            }
        }
        const std::size_t start = steps_.size();
        const std::int32_t stores = checkedIndex(start + program.steps_.size());
        for (const ProgramStep& step : program.steps_) {
            switch (step.op) {
                case ProgramOp::JumpIfFalse:
                    push(step.op, 0, packPair(reg(step.a), checkedIndex(start + step.b)));
                    break;
                case ProgramOp::Return:
                    push(ProgramOp::Yield, first, packPair(reg(step.a), stores));
                    break;
                default:
                    push(step.op, reg(step.dst), packPair(reg(step.a), reg(step.b)), step.aux);
            }
        }
    }
    for (std::size_t t = 1; t < targets.size(); ++t)
        push(ProgramOp::StoreRow, static_cast<std::int32_t>(targets[t]));
    push(ProgramOp::End, 0);
}

std::size_t StepProgram::run(std::size_t formula, const SimulationModel& model, double* row) {
    if (formula >= count()) return count();
    const PackedStep* const first = steps_.data();
    double value = 0;
    const PackedStep* const declined =
        runSteps(registers_.data(), first, first + starts_[formula], model, row, value);
    if (!declined) return count();
    const auto at = static_cast<std::size_t>(declined - first);
    return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), at) -
                                    starts_.begin()) -
           1;
}

}  // namespace tavo

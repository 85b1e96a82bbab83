#include "engine/formula_program.h"

#include <cstring>

#include "engine/packed_steps.h"

namespace tavo {

std::uint32_t FormulaProgram::addRegister(double initial) {
    registers_.push_back(initial);
    return static_cast<std::uint32_t>(registers_.size() - 1);
}

std::uint32_t FormulaProgram::addLoad(const NameTable::Slot& slot) {
    const std::uint32_t dst = addRegister();
    loads_.push_back({slot, dst});
    return dst;
}

std::size_t FormulaProgram::emit(ProgramOp op, std::uint32_t dst, std::uint32_t a, std::uint32_t b,
                                 std::uint8_t aux) {
    steps_.push_back({op, aux, dst, a, b});
    return steps_.size() - 1;
}

void FormulaProgram::setJumpTarget(std::size_t step, std::size_t target) {
    steps_[step].b = static_cast<std::uint32_t>(target);
}

bool FormulaProgram::run(double& result) {
    if (packed_.empty()) packed_.add(*this);
    return packed_.run(static_cast<std::size_t>(registers_.size() * sizeof(double)), *model_,
                       result);
}

bool FormulaProgram::isOneName() const {
    return steps_.size() == 1 && steps_[0].op == ProgramOp::Return && loads_.size() == 1 &&
           loads_[0].slot.kind == NameTable::Kind::Series && loads_[0].dst == steps_[0].a;
}

std::size_t ProgramArena::add(const FormulaProgram& program) {
    const auto registers = static_cast<std::int64_t>(program.registers_.size());
    const auto reg = [registers](std::uint32_t r) {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(r) - registers);
    };
    std::vector<PackedStep> steps;
    // A formula that is one element's name, as a rate often is, is one step.
    const bool oneName = program.isOneName();
    if (oneName) {
        steps.push_back({ProgramOp::ReturnSeries, 0, 0,
                         reinterpret_cast<std::uintptr_t>(program.loads_[0].slot.series)});
    }
    for (const FormulaProgram::Load& load :
         oneName ? std::vector<FormulaProgram::Load>{} : program.loads_) {
        switch (load.slot.kind) {
            case NameTable::Kind::Series:
                steps.push_back({ProgramOp::LoadSeries, 0, reg(load.dst),
                                 reinterpret_cast<std::uintptr_t>(load.slot.series)});
                break;
            case NameTable::Kind::Constant:
                steps.push_back({ProgramOp::LoadConstant, 0, reg(load.dst), load.slot.index});
                break;
            default:
                steps.push_back({ProgramOp::LoadWord, static_cast<std::uint8_t>(load.slot.kind),
                                 reg(load.dst), 0});
        }
    }
    const auto loads = static_cast<std::int32_t>(steps.size());
    for (const ProgramStep& step : oneName ? std::vector<ProgramStep>{} : program.steps_) {
        const bool jump = step.op == ProgramOp::JumpIfFalse;
        steps.push_back({step.op, step.aux, reg(step.dst),
                         packPair(reg(step.a),
                                  jump ? static_cast<std::int32_t>(step.b) + loads : reg(step.b))});
    }
    const std::size_t start = bytes_.size();
    const std::size_t registerBytes = program.registers_.size() * sizeof(double);
    bytes_.resize(start + registerBytes + steps.size() * sizeof(PackedStep));
    if (registerBytes > 0)
        std::memcpy(bytes_.data() + start, program.registers_.data(), registerBytes);
    std::memcpy(bytes_.data() + start + registerBytes, steps.data(),
                steps.size() * sizeof(PackedStep));
    return start + registerBytes;
}

bool ProgramArena::runPacked(std::byte* program, const SimulationModel& model, double& result) {
    const auto* first = reinterpret_cast<const PackedStep*>(program);
    return runSteps(reinterpret_cast<double*>(program), first, first, model, nullptr, result) ==
           nullptr;
}

}  // namespace tavo

#include "formula_program.h"

#include <cmath>
#include <cstring>

#include "fast_numbers.h"
#include "formula_functions.h"

namespace tavo {

namespace {

bool holds(Relation relation, double a, double b) {
    switch (relation) {
        case Relation::Equal:
            return a == b;
        case Relation::NotEqual:
            return a != b;
        case Relation::Less:
            return a < b;
        case Relation::Greater:
            return a > b;
        case Relation::LessEqual:
            return a <= b;
        case Relation::GreaterEqual:
            return a >= b;
    }
    return false;
}

double truth(bool value) {
    return value ? 1.0 : 0.0;
}

}  // namespace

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

namespace {

// A step as it is run: registers counted back from the first step, where they end, and one
// operand of eight bytes holding two registers, a jump target, or where a name's value is.
struct PackedStep {
    ProgramOp op;
    std::uint8_t aux;
    std::int32_t dst;
    std::uint64_t operand;

    std::int32_t a() const { return static_cast<std::int32_t>(operand & 0xFFFFFFFFu); }
    std::int32_t b() const { return static_cast<std::int32_t>(operand >> 32); }
};
static_assert(sizeof(PackedStep) == 16);

std::uint64_t pair(std::int32_t a, std::int32_t b) {
    return static_cast<std::uint32_t>(a) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 32);
}

}  // namespace

std::size_t ProgramArena::add(const FormulaProgram& program) {
    const auto registers = static_cast<std::int64_t>(program.registers_.size());
    const auto reg = [registers](std::uint32_t r) {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(r) - registers);
    };
    std::vector<PackedStep> steps;
    // A formula that is one element's name, as a rate often is, is one step.
    const bool oneName = program.steps_.size() == 1 && program.steps_[0].op == ProgramOp::Return &&
                         program.loads_.size() == 1 &&
                         program.loads_[0].slot.kind == NameTable::Kind::Series &&
                         program.loads_[0].dst == program.steps_[0].a;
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
        steps.push_back(
            {step.op, step.aux, reg(step.dst),
             pair(reg(step.a), jump ? static_cast<std::int32_t>(step.b) + loads : reg(step.b))});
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
    double* const r = reinterpret_cast<double*>(program);
    const std::size_t step = model.runstep;
    const PackedStep* const first = reinterpret_cast<const PackedStep*>(program);
    const PackedStep* s = first;
    for (;; ++s) {
        switch (s->op) {
            case ProgramOp::LoadSeries: {
                const auto& series = *reinterpret_cast<const TRealArray*>(s->operand);
                r[s->dst] = step < series.size() ? series[step] : 0;
                break;
            }
            case ProgramOp::LoadConstant:
                r[s->dst] = model.paramvalue[s->operand];
                break;
            case ProgramOp::LoadWord:
                r[s->dst] = NameTable::valueAt(
                    model, {static_cast<NameTable::Kind>(s->aux), nullptr, 0}, step);
                break;
            case ProgramOp::Product:
                if (!fourDecimalValue(r[s->a()] * r[s->b()], r[s->dst])) return false;
                break;
            case ProgramOp::Quotient:
                if (r[s->b()] == 0 || !fourDecimalValue(r[s->a()] / r[s->b()], r[s->dst]))
                    return false;
                break;
            case ProgramOp::Group:
                if (!fourDecimalValue(r[s->a()], r[s->dst])) return false;
                break;
            case ProgramOp::SumFirst:
                r[s->dst] = (s->aux & kNegated) ? 0.0 - r[s->a()] : 0.0 + r[s->a()];
                if ((s->aux & kChecked) && !std::isfinite(r[s->dst])) return false;
                break;
            case ProgramOp::Add:
            case ProgramOp::Subtract: {
                const double sum =
                    s->op == ProgramOp::Add ? r[s->a()] + r[s->b()] : r[s->a()] - r[s->b()];
                if (s->aux & kRounded) {
                    if (!fourDecimalValue(sum, r[s->dst])) return false;
                } else {
                    if ((s->aux & kChecked) && !std::isfinite(sum)) return false;
                    r[s->dst] = sum;
                }
                break;
            }
            case ProgramOp::Function: {
                const double value = formulaFunctions()[s->aux].compute(r[s->a()]);
                if (!std::isfinite(value) || !fourDecimalValue(value, r[s->dst])) return false;
                break;
            }
            case ProgramOp::Modulo: {
                const auto remainder = formulaModulo(r[s->a()], r[s->b()]);
                if (!remainder) return false;
                r[s->dst] = *remainder;
                break;
            }
            case ProgramOp::Negate:
                r[s->dst] = -r[s->a()];
                break;
            case ProgramOp::Compare:
                r[s->dst] = truth(holds(static_cast<Relation>(s->aux), r[s->a()], r[s->b()]));
                break;
            case ProgramOp::And:
                r[s->dst] = truth(r[s->a()] != 0 && r[s->b()] != 0);
                break;
            case ProgramOp::Or:
                r[s->dst] = truth(r[s->a()] != 0 || r[s->b()] != 0);
                break;
            case ProgramOp::Xor:
                r[s->dst] = truth((r[s->a()] != 0) != (r[s->b()] != 0));
                break;
            case ProgramOp::Equal:
                r[s->dst] = truth(r[s->a()] == r[s->b()]);
                break;
            case ProgramOp::Not:
                r[s->dst] = truth(r[s->a()] == 0);
                break;
            case ProgramOp::JumpIfFalse:
                if (r[s->a()] == 0) s = first + s->b() - 1;
                break;
            case ProgramOp::Return:
                result = 0.0 + r[s->a()];
                return std::isfinite(result);
            case ProgramOp::ReturnSeries: {
                const auto& series = *reinterpret_cast<const TRealArray*>(s->operand);
                result = 0.0 + (step < series.size() ? series[step] : 0);
                return std::isfinite(result);
            }
            default:
                __builtin_unreachable();
        }
    }
}

}  // namespace tavo

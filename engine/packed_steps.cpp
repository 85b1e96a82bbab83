#include "engine/packed_steps.h"

#include <cmath>

#include "engine/fast_numbers.h"
#include "engine/formula_functions.h"

namespace tavo {

const PackedStep* runSteps(double* const r, const PackedStep* const first, const PackedStep* s,
                           const SimulationModel& model, double* const row, double& value) {
    const std::size_t step = model.runstep;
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
                if (!fourDecimalValue(r[s->a()] * r[s->b()], r[s->dst])) return s;
                break;
            case ProgramOp::Quotient:
                if (r[s->b()] == 0 || !fourDecimalValue(r[s->a()] / r[s->b()], r[s->dst])) return s;
                break;
            case ProgramOp::Group:
                if (!fourDecimalValue(r[s->a()], r[s->dst])) return s;
                break;
            case ProgramOp::SumFirst:
                r[s->dst] = (s->aux & kNegated) ? 0.0 - r[s->a()] : 0.0 + r[s->a()];
                if ((s->aux & kChecked) && !std::isfinite(r[s->dst])) return s;
                break;
            case ProgramOp::Add:
            case ProgramOp::Subtract: {
                const double sum =
                    s->op == ProgramOp::Add ? r[s->a()] + r[s->b()] : r[s->a()] - r[s->b()];
                if (s->aux & kRounded) {
                    if (!fourDecimalValue(sum, r[s->dst])) return s;
                } else {
                    if ((s->aux & kChecked) && !std::isfinite(sum)) return s;
                    r[s->dst] = sum;
                }
                break;
            }
            case ProgramOp::Function: {
                const double result = formulaFunctions()[s->aux].compute(r[s->a()]);
                if (!std::isfinite(result) || !fourDecimalValue(result, r[s->dst])) return s;
                break;
            }
            case ProgramOp::Modulo: {
                const auto remainder = formulaModulo(r[s->a()], r[s->b()]);
                if (!remainder) return s;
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
                value = 0.0 + r[s->a()];
                return std::isfinite(value) ? nullptr : s;
            case ProgramOp::ReturnSeries: {
                const auto& series = *reinterpret_cast<const TRealArray*>(s->operand);
                value = 0.0 + (step < series.size() ? series[step] : 0);
                return std::isfinite(value) ? nullptr : s;
            }
            case ProgramOp::LoadRow:
                r[s->dst] = row[s->operand];
                break;
            case ProgramOp::Yield:
                value = 0.0 + r[s->a()];
                if (!std::isfinite(value)) return s;
                row[s->dst] = value;
                s = first + s->b() - 1;
                break;
            case ProgramOp::YieldRow:
                value = 0.0 + row[s->a()];
                if (!std::isfinite(value)) return s;
                row[s->dst] = value;
                break;
            case ProgramOp::StoreRow:
                row[s->dst] = value;
                break;
            case ProgramOp::End:
                return nullptr;
            default:
                __builtin_unreachable();
        }
    }
}

}  // namespace tavo

#include "engine/shape_batch.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numeric>

#include "engine/fast_numbers.h"
#include "engine/formula_functions.h"
#include "engine/step_rows.h"

// x86-64 processors with AVX2 run the batches' loop four formulas at a time. Only GCC is
// asked: its clones pick their processor at load time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define LANE_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define LANE_CLONES
#endif
// A loop over the lanes of a batch whose iterations touch only their own lane.
#if defined(__GNUC__) && !defined(__clang__)
#define LANES_APART _Pragma("GCC ivdep")
#else
#define LANES_APART
#endif
// The loop's helpers are compiled into each clone of it.
#if defined(__GNUC__)
#define LANE_INLINE [[gnu::always_inline]] inline
#else
#define LANE_INLINE inline
#endif

namespace tavo {

namespace {

// Steps whose operand differs from one formula of a batch to the next.
bool perFormulaOperand(ProgramOp op) {
    return op == ProgramOp::LoadRow || op == ProgramOp::LoadSeries || op == ProgramOp::Yield ||
           op == ProgramOp::YieldRow;
}

// The operand the batch keeps for each formula.
std::uint64_t formulaOperand(const PackedStep& step) {
    switch (step.op) {
        case ProgramOp::Yield:
            return static_cast<std::uint32_t>(step.dst);
        case ProgramOp::YieldRow:
            return packPair(step.a(), step.dst);
        default:
            return step.operand;
    }
}

// Whether the step's value is finite wherever its formula has not declined: the rounded steps
// and the checked sums decline values that are not.
bool givesFiniteValues(const PackedStep& step) {
    switch (step.op) {
        case ProgramOp::Product:
        case ProgramOp::Quotient:
        case ProgramOp::Group:
        case ProgramOp::Function:
            return true;
        case ProgramOp::Add:
        case ProgramOp::Subtract:
            return (step.aux & (kRounded | kChecked)) != 0;
        case ProgramOp::SumFirst:
            return (step.aux & kChecked) != 0;
        default:
            return false;
    }
}

bool registerStep(ProgramOp op) {
    switch (op) {
        case ProgramOp::Product:
        case ProgramOp::Quotient:
        case ProgramOp::Group:
        case ProgramOp::SumFirst:
        case ProgramOp::Add:
        case ProgramOp::Subtract:
        case ProgramOp::Function:
        case ProgramOp::Modulo:
        case ProgramOp::Negate:
        case ProgramOp::Compare:
        case ProgramOp::And:
        case ProgramOp::Or:
        case ProgramOp::Xor:
        case ProgramOp::Equal:
        case ProgramOp::Not:
            return true;
        default:
            return false;
    }
}

constexpr std::size_t kChunk = 64;  // formulas computed together, step by step
// The row columns a register below zero can stand for (-1 - column must be an int32).
constexpr std::uint64_t kMostRowRegisters = INT32_MAX;

// The formulas of a chunk that declined, and whether any did; the lanes are cleared when the
// first declines, as formulas rarely do.
struct Declined {
    std::array<bool, kChunk> lanes;
    bool any = false;
    std::size_t m;

    explicit Declined(std::size_t lanesInChunk) : m(lanesInChunk) {}
    LANE_INLINE void set(std::size_t l) {
        if (!any) std::fill_n(lanes.begin(), m, false);
        lanes[l] = true;
        any = true;
    }
    LANE_INLINE bool at(std::size_t l) const { return any && lanes[l]; }
};

// Declines the formulas whose value in v is not finite.
LANE_INLINE void declineUnlessFinite(const double* v, std::size_t m, Declined& declined) {
    if (allFinite(v, m)) return;
    for (std::size_t l = 0; l < m; ++l) {
        if (!std::isfinite(v[l])) declined.set(l);
    }
}

// d[l] = the four-decimal value of value(l) for the first m formulas, as fourDecimalValue
// gives it; a formula whose value has none declines. The common road has no branch, so
// that the compiler computes several formulas at once; the values near a half take the
// exact road afterwards. `d` may be one of the registers that value(l) reads, but lane l
// reads and writes only lane l of each: registers lie whole batches apart.
template <class Value>
LANE_INLINE void fourDecimalLanes(std::size_t m, double* d, Declined& declined, Value value) {
    std::array<double, kChunk> exact;
    int slow = 0;
    LANES_APART
    for (std::size_t l = 0; l < m; ++l) {
        const double x = value(l);
        exact[l] = x;
        const FourDecimalProduct product(x);
        d[l] = std::copysign(product.nearest / 1e4, x + 0.0);
        slow |= static_cast<int>(!product.farFromHalf());
    }
    if (slow == 0) return;
    for (std::size_t l = 0; l < m; ++l) {
        if (!FourDecimalProduct(exact[l]).farFromHalf() &&
            !detail::fourDecimalValueSlow(exact[l], d[l]))
            declined.set(l);
    }
}

// What the batch's loop reads of a batch.
struct BatchView {
    std::size_t lanes;
    std::span<const PackedStep> steps;
    std::span<const std::int32_t> perFormula;
    std::span<const std::uint64_t> operands;
    double* registers;
    std::ptrdiff_t targetsFrom;
    bool yieldsFinite;
};

// The batch's loop, compiled once more for processors with wider vectors where the compiler
// can: the same operations, several more formulas at a time.
LANE_CLONES std::size_t runLanes(const BatchView& batch, std::size_t from,
                                 const SimulationModel& model, double* row) {
    const std::size_t n = batch.lanes;
    const std::size_t step = model.runstep;
    double* const regs = batch.registers;
    const std::span<const PackedStep> steps = batch.steps;
    const std::span<const std::int32_t> perFormula = batch.perFormula;
    const std::span<const std::uint64_t> operands = batch.operands;
    for (std::size_t c = from; c < n; c += kChunk) {
        const std::size_t m = std::min(kChunk, n - c);
        Declined declined(m);
        std::array<double, kChunk> values;
        const double* yielded = nullptr;  // the values of the last step
        // A register below zero is the run of row columns that begins at column -1 - r.
        const auto reg = [regs, n, c, row](std::int32_t r) {
            return r >= 0 ? regs + static_cast<std::size_t>(r) * n + c
                          : row + static_cast<std::size_t>(-1 - r) + c;
        };
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const PackedStep& s = steps[i];
            const std::uint64_t* const operand =
                perFormula[i] >= 0
                    ? operands.data() + static_cast<std::size_t>(perFormula[i]) * n + c
                    : nullptr;
            double* const d = reg(s.dst);
            const double* const a = reg(s.a());
            const double* const b = reg(s.b());
            switch (s.op) {
                case ProgramOp::LoadRow:
                    for (std::size_t l = 0; l < m; ++l) d[l] = row[operand[l]];
                    break;
                case ProgramOp::LoadSeries:
                    for (std::size_t l = 0; l < m; ++l) {
                        const auto& series = *reinterpret_cast<const TRealArray*>(operand[l]);
                        d[l] = step < series.size() ? series[step] : 0;
                    }
                    break;
                case ProgramOp::LoadWord: {
                    const double word = NameTable::valueAt(
                        model, {static_cast<NameTable::Kind>(s.aux), nullptr, 0}, step);
                    for (std::size_t l = 0; l < m; ++l) d[l] = word;
                    break;
                }
                case ProgramOp::Product:
                    fourDecimalLanes(m, d, declined, [a, b](std::size_t l) { return a[l] * b[l]; });
                    break;
                case ProgramOp::Quotient:
                    // A zero divisor gives a value that is not finite, which has no four-decimal
                    // value.
                    fourDecimalLanes(m, d, declined, [a, b](std::size_t l) { return a[l] / b[l]; });
                    break;
                case ProgramOp::Group:
                    fourDecimalLanes(m, d, declined, [a](std::size_t l) { return a[l]; });
                    break;
                case ProgramOp::SumFirst:
                    for (std::size_t l = 0; l < m; ++l) {
                        d[l] = (s.aux & kNegated) ? 0.0 - a[l] : 0.0 + a[l];
                        if ((s.aux & kChecked) && !std::isfinite(d[l])) declined.set(l);
                    }
                    break;
                case ProgramOp::Add:
                case ProgramOp::Subtract:
                    if (s.aux & kRounded) {
                        if (s.op == ProgramOp::Add)
                            fourDecimalLanes(m, d, declined,
                                             [a, b](std::size_t l) { return a[l] + b[l]; });
                        else
                            fourDecimalLanes(m, d, declined,
                                             [a, b](std::size_t l) { return a[l] - b[l]; });
                        break;
                    }
                    for (std::size_t l = 0; l < m; ++l) {
                        const double sum = s.op == ProgramOp::Add ? a[l] + b[l] : a[l] - b[l];
                        if (s.aux & kRounded) {
                            if (!fourDecimalValue(sum, d[l])) declined.set(l);
                        } else {
                            if ((s.aux & kChecked) && !std::isfinite(sum)) declined.set(l);
                            d[l] = sum;
                        }
                    }
                    break;
                case ProgramOp::Function: {
                    // A result that is not finite has no four-decimal value either.
                    const auto compute = formulaFunctions()[s.aux].compute;
                    std::array<double, kChunk> results;
                    for (std::size_t l = 0; l < m; ++l) results[l] = compute(a[l]);
                    fourDecimalLanes(m, d, declined,
                                     [&results](std::size_t l) { return results[l]; });
                    break;
                }
                case ProgramOp::Modulo:
                    for (std::size_t l = 0; l < m; ++l) {
                        const auto remainder = formulaModulo(a[l], b[l]);
                        if (remainder)
                            d[l] = *remainder;
                        else
                            declined.set(l);
                    }
                    break;
                case ProgramOp::Negate:
                    for (std::size_t l = 0; l < m; ++l) d[l] = -a[l];
                    break;
                case ProgramOp::Compare:
                    for (std::size_t l = 0; l < m; ++l)
                        d[l] = truth(holds(static_cast<Relation>(s.aux), a[l], b[l]));
                    break;
                case ProgramOp::And:
                    for (std::size_t l = 0; l < m; ++l) d[l] = truth(a[l] != 0 && b[l] != 0);
                    break;
                case ProgramOp::Or:
                    for (std::size_t l = 0; l < m; ++l) d[l] = truth(a[l] != 0 || b[l] != 0);
                    break;
                case ProgramOp::Xor:
                    for (std::size_t l = 0; l < m; ++l) d[l] = truth((a[l] != 0) != (b[l] != 0));
                    break;
                case ProgramOp::Equal:
                    for (std::size_t l = 0; l < m; ++l) d[l] = truth(a[l] == b[l]);
                    break;
                case ProgramOp::Not:
                    for (std::size_t l = 0; l < m; ++l) d[l] = truth(a[l] == 0);
                    break;
                case ProgramOp::Yield:
                    yielded = a;
                    break;
                case ProgramOp::YieldRow:
                    for (std::size_t l = 0; l < m; ++l)
                        values[l] = 0.0 + row[operand[l] & 0xFFFFFFFFu];
                    yielded = values.data();
                    break;
                default:
                    __builtin_unreachable();
            }
        }
        // The last step gave the values; each goes to its formula's column, up to the first
        // formula that declined or whose value is not finite.
        if (!declined.any && batch.targetsFrom >= 0 &&
            (batch.yieldsFinite || allFinite(yielded, m))) {
            double* const target = row + batch.targetsFrom + c;
            for (std::size_t l = 0; l < m; ++l) target[l] = 0.0 + yielded[l];
            continue;
        }
        for (std::size_t l = 0; l < m; ++l) values[l] = 0.0 + yielded[l];
        declineUnlessFinite(values.data(), m, declined);
        const std::uint64_t* const targets =
            operands.data() + static_cast<std::size_t>(perFormula.back()) * n + c;
        const bool yieldRow = steps.back().op == ProgramOp::YieldRow;
        for (std::size_t l = 0; l < m; ++l) {
            if (declined.at(l)) return c + l;
            row[yieldRow ? targets[l] >> 32 : targets[l]] = values[l];
        }
    }
    return n;
}

}  // namespace

bool ShapeBatch::batchable(const Member& formula) {
    if (formula.steps.empty()) return false;
    const ProgramOp last = formula.steps.back().op;
    if (last != ProgramOp::Yield && last != ProgramOp::YieldRow) return false;
    for (std::size_t i = 0; i + 1 < formula.steps.size(); ++i) {
        const ProgramOp op = formula.steps[i].op;
        if (!registerStep(op) && op != ProgramOp::LoadRow && op != ProgramOp::LoadSeries &&
            op != ProgramOp::LoadWord)
            return false;
    }
    return true;
}

bool ShapeBatch::sameShape(const Member& first, const Member& other) {
    if (first.steps.size() != other.steps.size() ||
        first.registers.size() != other.registers.size())
        return false;
    const std::int32_t shift = other.registerBase - first.registerBase;
    const auto samePair = [shift](std::int32_t a, std::int32_t b) { return b - a == shift; };
    for (std::size_t i = 0; i < first.steps.size(); ++i) {
        const PackedStep& s = first.steps[i];
        const PackedStep& t = other.steps[i];
        if (s.op != t.op || s.aux != t.aux) return false;
        switch (s.op) {
            case ProgramOp::LoadRow:
            case ProgramOp::LoadSeries:
            case ProgramOp::LoadWord:
                if (!samePair(s.dst, t.dst)) return false;
                break;
            case ProgramOp::Yield:
                if (!samePair(s.a(), t.a())) return false;
                break;
            case ProgramOp::YieldRow:
                break;
            default:
                if (!samePair(s.dst, t.dst) || !samePair(s.a(), t.a()) || !samePair(s.b(), t.b()))
                    return false;
        }
    }
    return true;
}

void ShapeBatch::columns(const Member& formula, std::vector<std::uint32_t>& reads,
                         std::uint32_t& writes) {
    reads.clear();
    writes = 0;
    for (const PackedStep& step : formula.steps) {
        switch (step.op) {
            case ProgramOp::LoadRow:
                reads.push_back(static_cast<std::uint32_t>(step.operand));
                break;
            case ProgramOp::YieldRow:
                reads.push_back(static_cast<std::uint32_t>(step.a()));
                writes = static_cast<std::uint32_t>(step.dst);
                break;
            case ProgramOp::Yield:
                writes = static_cast<std::uint32_t>(step.dst);
                break;
            default:
                break;
        }
    }
}

ShapeBatch::ShapeBatch(std::span<const Member> members) : lanes_(members.size()) {
    const Member& first = members.front();
    const std::size_t registers = first.registers.size();
    // At least one register, so that every step's registers lie in the batch's.
    registers_.resize(std::max<std::size_t>(registers, 1) * lanes_);
    for (std::size_t lane = 0; lane < lanes_; ++lane) {
        for (std::size_t r = 0; r < registers; ++r)
            registers_[r * lanes_ + lane] = members[lane].registers[r];
    }
    const std::int32_t base = first.registerBase;
    const auto local = [base](std::int32_t r) { return r - base; };
    // What each register is read as: itself, or the row register of its load.
    std::vector<std::int32_t> readAs(std::max<std::size_t>(registers, 1));
    std::iota(readAs.begin(), readAs.end(), 0);
    const auto rowRegister = [&readAs](std::int32_t r) {
        return r >= 0 && static_cast<std::size_t>(r) < readAs.size()
                   ? readAs[static_cast<std::size_t>(r)]
                   : r;
    };
    std::int32_t perFormula = 0;
    for (std::size_t i = 0; i < first.steps.size(); ++i) {
        PackedStep step = first.steps[i];
        if (perFormulaOperand(step.op)) {
            const std::size_t from = operands_.size();
            for (const Member& member : members)
                operands_.push_back(formulaOperand(member.steps[i]));
            const std::uint64_t* const column = operands_.data() + from;
            // Loads of side by side columns need no copy: the steps that read the register
            // read the row.
            if (step.op == ProgramOp::LoadRow && column[0] < kMostRowRegisters &&
                sideBySide(lanes_, [column](std::size_t l) { return column[l]; })) {
                readAs[static_cast<std::size_t>(local(step.dst))] =
                    -1 - static_cast<std::int32_t>(column[0]);
                operands_.resize(from);
                continue;
            }
            perFormula_.push_back(perFormula++);
        } else {
            perFormula_.push_back(-1);
        }
        // Every register a step names is then one of the batch's; what differs per formula
        // is read from operands_.
        switch (step.op) {
            case ProgramOp::LoadRow:
            case ProgramOp::LoadSeries:
            case ProgramOp::LoadWord:
                step.dst = local(step.dst);
                step.operand = 0;
                break;
            case ProgramOp::Yield:
                step.dst = 0;
                step.operand = packPair(rowRegister(local(step.a())), 0);
                break;
            case ProgramOp::YieldRow:
                step.dst = 0;
                step.operand = 0;
                break;
            default:
                step.dst = local(step.dst);
                step.operand = packPair(rowRegister(local(step.a())), rowRegister(local(step.b())));
        }
        steps_.push_back(step);
    }
    const std::uint64_t* const last =
        operands_.data() + static_cast<std::size_t>(perFormula_.back()) * lanes_;
    if (steps_.back().op == ProgramOp::YieldRow) {
        if (sideBySide(lanes_, [last](std::size_t l) { return last[l] >> 32; }))
            targetsFrom_ = static_cast<std::ptrdiff_t>(last[0] >> 32);
        if (sideBySide(lanes_, [last](std::size_t l) { return last[l] & 0xFFFFFFFFu; }))
            sourcesFrom_ = static_cast<std::ptrdiff_t>(last[0] & 0xFFFFFFFFu);
    } else if (sideBySide(lanes_, [last](std::size_t l) { return last[l]; })) {
        targetsFrom_ = static_cast<std::ptrdiff_t>(last[0]);
    }
    if (steps_.back().op == ProgramOp::Yield) {
        const std::int32_t yielded = steps_.back().a();
        const auto giver =
            std::find_if(steps_.rbegin() + 1, steps_.rend(), [yielded](const PackedStep& step) {
                return registerStep(step.op) && step.dst == yielded;
            });
        yieldsFinite_ = giver != steps_.rend() && givesFiniteValues(*giver);
    }
}

std::size_t ShapeBatch::run(std::size_t from, const SimulationModel& model, double* row) {
    // Formulas that each name one element, as rates often are, copy a run of the row into
    // another. The targets never lie after the sources they overlap (a formula of a batch
    // reads nothing that one before it writes), so a copy from the first on reads every
    // source before it is written.
    if (steps_.size() == 1 && steps_[0].op == ProgramOp::YieldRow && sourcesFrom_ >= 0 &&
        targetsFrom_ >= 0) {
        const double* const source = row + sourcesFrom_ + from;
        const std::size_t count = lanes_ - from;
        if (allFinite(source, count)) {
            double* const target = row + targetsFrom_ + from;
            for (std::size_t l = 0; l < count; ++l) target[l] = 0.0 + source[l];
            return lanes_;
        }
    }
    return runLanes(
        {lanes_, steps_, perFormula_, operands_, registers_.data(), targetsFrom_, yieldsFinite_},
        from, model, row);
}

}  // namespace tavo

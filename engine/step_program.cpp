#include "engine/step_program.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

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
    registerBases_.push_back(checkedIndex(base));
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

ShapeBatch::Member StepProgram::member(std::size_t formula) const {
    const std::size_t start = starts_[formula];
    const std::size_t end = formula + 1 < count() ? starts_[formula + 1] : steps_.size() - 1;
    const auto base = static_cast<std::size_t>(registerBases_[formula]);
    const std::size_t registersEnd = formula + 1 < count()
                                         ? static_cast<std::size_t>(registerBases_[formula + 1])
                                         : registers_.size();
    return {std::span(steps_).subspan(start, end - start), registerBases_[formula],
            std::span(registers_).subspan(base, registersEnd - base)};
}

std::size_t StepProgram::formBatches(std::size_t leastFormulas) {
    batchOf_.assign(count(), -1);
    batches_.clear();
    batchFirst_.clear();
    std::size_t batched = 0;
    std::vector<std::uint32_t> reads;
    std::unordered_set<std::uint32_t> written;
    for (std::size_t j = 0; j < count();) {
        const ShapeBatch::Member first = member(j);
        const bool batchable = ShapeBatch::batchable(first);
        std::size_t end = j + 1;
        if (batchable) {
            std::uint32_t writes = 0;
            ShapeBatch::columns(first, reads, writes);
            written = {writes};
            for (; end < count(); ++end) {
                const ShapeBatch::Member next = member(end);
                if (!ShapeBatch::sameShape(first, next)) break;
                ShapeBatch::columns(next, reads, writes);
                if (std::any_of(reads.begin(), reads.end(),
                                [&written](std::uint32_t c) { return written.contains(c); }))
                    break;
                written.insert(writes);
            }
        }
        if (batchable && end - j >= std::max<std::size_t>(leastFormulas, 1)) {
            std::vector<ShapeBatch::Member> members;
            for (std::size_t k = j; k < end; ++k) members.push_back(member(k));
            for (std::size_t k = j; k < end; ++k)
                batchOf_[k] = static_cast<std::int32_t>(batches_.size());
            batches_.emplace_back(members);
            batchFirst_.push_back(j);
            batched += end - j;
            j = end;
        } else {
            ++j;
        }
    }
    // The formulas in no batch, each run of them a program of its own.
    loose_.clear();
    looseStarts_.clear();
    looseFormulas_.clear();
    nextAfter_.assign(count(), count());
    for (std::size_t j = 0; j < count(); ++j) {
        if (batchOf_[j] >= 0) continue;
        const ShapeBatch::Member formula = member(j);
        const auto shift =
            static_cast<std::int64_t>(loose_.size()) - static_cast<std::int64_t>(starts_[j]);
        looseStarts_.push_back(loose_.size());
        looseFormulas_.push_back(j);
        for (PackedStep step : formula.steps) {
            if (step.op == ProgramOp::JumpIfFalse || step.op == ProgramOp::Yield)
                step.operand =
                    packPair(step.a(), checkedIndex(static_cast<std::size_t>(step.b() + shift)));
            loose_.push_back(step);
        }
        if (j + 1 == count() || batchOf_[j + 1] >= 0) loose_.push_back({ProgramOp::End, 0, 0, 0});
    }
    // A run of loose formulas ends at End; the run goes on with the formula after it.
    for (std::size_t j = count(); j-- > 0;) {
        if (batchOf_[j] >= 0) continue;
        nextAfter_[j] = j + 1 == count() || batchOf_[j + 1] >= 0 ? j + 1 : nextAfter_[j + 1];
    }
    if (batches_.empty()) {
        batchOf_.clear();
        loose_.clear();
    }
    return batched;
}

std::size_t StepProgram::runWithBatches(std::size_t formula, const SimulationModel& model,
                                        double* row) {
    while (formula < count()) {
        const std::int32_t b = batchOf_[formula];
        if (b >= 0) {
            ShapeBatch& batch = batches_[static_cast<std::size_t>(b)];
            const std::size_t first = batchFirst_[static_cast<std::size_t>(b)];
            const std::size_t declined = batch.run(formula - first, model, row);
            if (declined < batch.size()) return first + declined;
            formula = first + batch.size();
            continue;
        }
        const auto at = static_cast<std::size_t>(
            std::lower_bound(looseFormulas_.begin(), looseFormulas_.end(), formula) -
            looseFormulas_.begin());
        const PackedStep* const first = loose_.data();
        double value = 0;
        const PackedStep* const declined =
            runSteps(registers_.data(), first, first + looseStarts_[at], model, row, value);
        if (declined) {
            const auto step = static_cast<std::size_t>(declined - first);
            const auto k = static_cast<std::size_t>(
                std::upper_bound(looseStarts_.begin(), looseStarts_.end(), step) -
                looseStarts_.begin());
            return looseFormulas_[k - 1];
        }
        formula = nextAfter_[formula];
    }
    return count();
}

std::size_t StepProgram::run(std::size_t formula, const SimulationModel& model, double* row) {
    if (formula >= count()) return count();
    if (!batches_.empty()) return runWithBatches(formula, model, row);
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

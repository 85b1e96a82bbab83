#pragma once
// Formulas of one shape run together. A model of many like elements (N stocks that grow the
// same way) has as many formulas whose programs differ only in the row columns they read and
// write and in the constants they hold. Run one element at a time, each step of each program
// is dispatched once per element; run as a batch, each step is dispatched once and applied to
// every element, with the registers of the batch laid out register by register.
//
// A batch gives exactly what its formulas run one after another give: the same operations on
// the same values in the same order for each element. Its formulas read nothing that another
// of them writes, so their order among themselves does not matter; where one declines, the
// formulas before it have stored their values and the batch says which declined, as the
// program of the whole step does.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/packed_steps.h"

namespace tavo {

class ShapeBatch {
  public:
    // One formula's program as the step program holds it: its steps (up to its End or the
    // next formula; jump targets are not allowed) and its registers.
    struct Member {
        std::span<const PackedStep> steps;
        std::int32_t registerBase;  // where the formula's registers begin
        std::span<const double> registers;
    };

    // Whether the formula can be in a batch: no jumps, no stores beyond its one target, and
    // its value given by its last step.
    static bool batchable(const Member& formula);
    // Whether `other` has the shape of `first`: the same steps with the same registers
    // counted from each one's base; only the columns, series and constants may differ.
    static bool sameShape(const Member& first, const Member& other);
    // The row columns the formula reads and the one it writes.
    static void columns(const Member& formula, std::vector<std::uint32_t>& reads,
                        std::uint32_t& writes);

    // A batch of formulas that `sameShape` accepted, in their order.
    explicit ShapeBatch(std::span<const Member> members);

    std::size_t size() const { return lanes_; }

    // Runs the formulas from `from` on at model.runstep, storing each value into `row`.
    // Returns the formula that declined (its index in the batch), or size() when every one
    // has stored its value; the formulas before the one that declined have stored theirs.
    std::size_t run(std::size_t from, const SimulationModel& model, double* row);

  private:
    std::size_t lanes_;
    // Registers counted from 0; per formula operands apart. A register r below zero stands for
    // the formulas' side by side row columns from -1 - r on, which its load no longer copies.
    std::vector<PackedStep> steps_;
    // Per formula operands: for step i with perFormula_[i] = p, entry p * lanes_ + lane.
    std::vector<std::int32_t> perFormula_;
    std::vector<std::uint64_t> operands_;
    std::vector<double> registers_;  // register r of formula `lane` at r * lanes_ + lane
    // Where the formulas store into side by side columns, as like elements listed together
    // do, the first of them; and for formulas that copy a column, the first column they read
    // when those lie side by side too. -1 where they do not.
    std::ptrdiff_t targetsFrom_ = -1, sourcesFrom_ = -1;
    // Whether the value the formulas yield comes from a step that declines every value that
    // is not finite, so that it needs no check of its own.
    bool yieldsFinite_ = false;
};

}  // namespace tavo

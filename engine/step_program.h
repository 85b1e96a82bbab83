#pragma once
// The working list of a run as one program for every step after the first: the formulas'
// programs one after another, each value stored into the step's row for every array that
// keeps it. Names whose values the step has already computed are read from the row; the
// constants and the time frame, fixed from the first step on, are taken in as they stand
// when the program is made. A run calls it once per step; where one formula's program
// declines, it says which, so that the text-rewriting evaluator decides that formula alone.
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/packed_steps.h"
#include "engine/shape_batch.h"

namespace tavo {

class StepProgram {
  public:
    // The row's column of each array whose value at the step is in the row, by the array's
    // values in the model.
    using RowColumns = std::unordered_map<const double*, std::uint32_t>;

    // Appends a formula whose value goes to the `targets` columns (at least one). Names kept
    // in an array of `inRow` are read from the row, other elements from the model.
    void add(const FormulaProgram& program, const RowColumns& inRow,
             std::span<const std::uint32_t> targets, const SimulationModel& model);

    // Runs the formulas from `formula` on at model.runstep. Returns the formula whose
    // program declined, or count() when every one has stored its value.
    std::size_t run(std::size_t formula, const SimulationModel& model, double* row);

    std::size_t count() const { return starts_.size(); }

    // After the last add: formulas of one shape that follow one another, at least
    // `leastFormulas` of them and none reading what an earlier one writes, are run as batches
    // (engine/shape_batch.h). Returns how many formulas the batches hold.
    std::size_t formBatches(std::size_t leastFormulas);

  private:
    void push(ProgramOp op, std::int32_t dst, std::uint64_t operand = 0, std::uint8_t aux = 0) {
        steps_.push_back({op, aux, dst, operand});
    }

    ShapeBatch::Member member(std::size_t formula) const;
    std::size_t runWithBatches(std::size_t formula, const SimulationModel& model, double* row);

    std::vector<double> registers_;
    std::vector<PackedStep> steps_;            // closed by End
    std::vector<std::size_t> starts_;          // where each formula's steps start
    std::vector<std::int32_t> registerBases_;  // where each formula's registers start

    // With batches: the batch of each formula (or -1) and each batch's first formula; the
    // formulas in no batch are in loose_, each run of them closed by End, starting at
    // looseStarts_ and followed by the formula nextAfter_.
    std::vector<std::int32_t> batchOf_;
    std::vector<ShapeBatch> batches_;
    std::vector<std::size_t> batchFirst_;
    std::vector<PackedStep> loose_;
    std::vector<std::size_t> looseStarts_;
    std::vector<std::size_t> looseFormulas_;  // the formula of each entry of looseStarts_
    std::vector<std::size_t> nextAfter_;
};

}  // namespace tavo

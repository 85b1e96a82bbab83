#pragma once
// The steps of one run, for simulate.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/run.h"

namespace tavo {

// A failure that ends the run.
struct RunFailure {
    explicit RunFailure(Message key, FailurePlace where = {})
        : message(key), place(std::move(where)) {}
    Message message;
    FailurePlace place;
};

// Thrown when the progress asks to stop.
struct RunCancelled {};

// Computes steps 0 to ntime of a model whose working list is in evaluation order and whose
// arrays hold ntime + 1 steps. Throws RunFailure or RunCancelled; the values computed before
// stay in the arrays.
void computeSteps(SimulationModel& model, std::uint32_t ntime, const RunOptions& options,
                  RunProgress& progress);

}  // namespace tavo

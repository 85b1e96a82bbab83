#pragma once
// The steps of one run, for tinhtoanmohinh.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/engine.h"

namespace tavo {

// A failure that ends the run; tinhtoanmohinh hands its message to abortrun.
struct RunFailure {
    explicit RunFailure(std::string text, FailurePlace where = {})
        : message(std::move(text)), place(std::move(where)) {}
    std::string message;
    FailurePlace place;
};

// How the steps after the first are stored: straight into the model's arrays, or in rows
// written to the arrays a block of steps at a time, which a run takes wherever every formula
// of its working list has a program. The values are the same either way.
struct StepStorage {
    bool inRows = true;
    std::size_t blockSteps = 0;  // steps per block; 0 chooses by the rows' width
};

// Computes steps 0 to ntime of a model whose working list is in evaluation order and whose
// arrays hold ntime + 1 steps. Throws RunFailure; the values computed before the failure
// stay in the arrays.
void computeSteps(Engine& engine, std::uint32_t ntime, const StepStorage& storage = {});

}  // namespace tavo

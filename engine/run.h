#pragma once
// The simulation run: formulas in dependency order, states by forward Euler.
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace tavo {

// Whether the formula uses the name as a whole word. A word ends at + - * / = ( ) or
// at ">=" and "<="; a lone "<" or ">" is no boundary.
bool formulausesname(std::string_view name, std::string_view formula);

// Puts the working list (names and formulas together) in evaluation order: no formula
// uses the name of an entry placed after it. False when formulas use each other in a
// circle, which no order can satisfy.
bool orderWorkingList(ArrayOfStr& names, ArrayOfStr& formulas);

// Runs the loaded model. Precondition: the model is filled and sized for its time frame,
// flags.exitRUN cleared. Afterwards exitRUN tells whether the run failed (its message has
// been shown); the values computed so far stay in the arrays.
void tinhtoanmohinh(Engine& engine);

struct StepStorage;
// The same with the steps stored as asked, for comparing the ways of storing them.
void tinhtoanmohinh(Engine& engine, const StepStorage& storage);

// The clean-up of every failed run: shows the message, sets exitRUN, clears SFBusy,
// disables the graph command and ends a sensitivity analysis.
void abortrun(Engine& engine, const std::string& message, const FailurePlace& place = {});

// The engine's host, or one that shows nothing when none is set.
Host& hostOf(Engine& engine);

}  // namespace tavo

#pragma once
// Programs as they are run, and the loop that runs them. Shared by the programs of single
// formulas and by the program of a whole step.
#include <cstdint>

#include "engine/formula_program.h"

namespace tavo {

// A step as it is run: registers by their distance from where the registers are counted,
// and one operand of eight bytes holding two registers, a jump target, or where a name's
// value is.
struct PackedStep {
    ProgramOp op;
    std::uint8_t aux;
    std::int32_t dst;
    std::uint64_t operand;

    std::int32_t a() const { return static_cast<std::int32_t>(operand & 0xFFFFFFFFu); }
    std::int32_t b() const { return static_cast<std::int32_t>(operand >> 32); }
};
static_assert(sizeof(PackedStep) == 16);

// A comparison step's relation between two values, and a truth as a step's value (1 or 0);
// shared by the one-formula loop and the batches.
inline bool holds(Relation relation, double a, double b) {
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

inline double truth(bool value) {
    return value ? 1.0 : 0.0;
}

inline std::uint64_t packPair(std::int32_t a, std::int32_t b) {
    return static_cast<std::uint32_t>(a) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 32);
}

// Runs the steps from `s` on, with the registers counted from `r` and jump targets from
// `first`; names are read at model.runstep, and `row` holds the values of the step computed
// so far. Returns null when the program has given its value (a Return, in `value`) or
// reached its End; otherwise the step at which it declined.
const PackedStep* runSteps(double* r, const PackedStep* first, const PackedStep* s,
                           const SimulationModel& model, double* row, double& value);

}  // namespace tavo

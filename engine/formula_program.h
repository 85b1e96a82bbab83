#pragma once
// A formula compiled once per run: names resolved to where their values are kept, every
// value that the text rewriting would write back as a four-decimal number text rounded as
// that text reads back, and no text at all. A program computes a value or declines, and
// declines on every failure (and wherever it cannot be sure), so that the text-rewriting
// evaluator decides that evaluation and reports the failure with its own message.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/evaluator.h"

namespace tavo {

enum class ProgramOp : std::uint8_t {
    LoadSeries,    // r[dst] = the element's value at the step (the operand holds its values)
    LoadConstant,  // r[dst] = paramvalue[operand]
    LoadWord,      // r[dst] = runstep, time, starttime, endtime or timestep (aux: the kind)
    Product,       // r[dst] = four-decimal value of r[a] * r[b]
    Quotient,      // r[dst] = four-decimal value of r[a] / r[b]
    Group,         // r[dst] = four-decimal value of r[a]
    SumFirst,      // r[dst] = 0 + r[a], or 0 - r[a] with kNegated; checked with kChecked
    Add,           // r[dst] = r[a] + r[b], rounded with kRounded, checked with kChecked
    Subtract,      // r[dst] = r[a] - r[b], likewise
    Function,      // r[dst] = four-decimal value of function aux of r[a]
    Modulo,        // r[dst] = (r[a])mod(r[b])
    Negate,        // r[dst] = -r[a]
    Compare,       // r[dst] = r[a] (relation aux) r[b], as 1 or 0
    And,           // truths are 1 or 0
    Or,            //
    Xor,           //
    Equal,         // r[dst] = r[a] == r[b], for two truths
    Not,           //
    JumpIfFalse,   // to step b when r[a] is 0
    Return,        // the value 0 + r[a], when it is finite
    ReturnSeries,  // the value 0 + the element's value at the step, when it is finite
    // Only in a StepProgram, where `row` holds the values of the step computed so far.
    LoadRow,   // r[dst] = row[operand]
    Yield,     // the value 0 + r[a], when it is finite, to row[dst]; then on at step b
    YieldRow,  // the value 0 + row[a], when it is finite, to row[dst]
    StoreRow,  // row[dst] = the value last given
    End,       // every formula has given its value
};

// Flags of the sum steps: the sum of a group is written back (rounded); a sum whose value is
// compared or given to a function must be finite (checked); a first term may carry a minus.
inline constexpr std::uint8_t kRounded = 1;
inline constexpr std::uint8_t kChecked = 2;
inline constexpr std::uint8_t kNegated = 4;

enum class Relation : std::uint8_t { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

// A step as the compiler writes it: registers by number.
struct ProgramStep {
    ProgramOp op;
    std::uint8_t aux;
    std::uint32_t dst;
    std::uint32_t a;
    std::uint32_t b;
};

// Programs laid out one after another in one piece of memory, so that a run over thousands
// of formulas reads each one's registers and steps together: the registers, then the steps,
// the names' loads first. A program is known by where its steps start.
class ProgramArena {
  public:
    std::size_t add(const class FormulaProgram& program);
    // The program's value at model.runstep; false when it declines.
    bool run(std::size_t start, const SimulationModel& model, double& result) {
        return runPacked(bytes_.data() + start, model, result);
    }
    bool empty() const { return bytes_.empty(); }

  private:
    static bool runPacked(std::byte* program, const SimulationModel& model, double& result);
    std::vector<std::byte> bytes_;
};

class FormulaProgram {
  public:
    explicit FormulaProgram(const SimulationModel& model) : model_(&model) {}

    // The formula's value at model.runstep; false when the program declines.
    bool run(double& result);

    // For the compiler. Names are read at the start of every evaluation.
    std::uint32_t addRegister(double initial = 0);
    std::uint32_t addLoad(const NameTable::Slot& slot);
    std::size_t emit(ProgramOp op, std::uint32_t dst, std::uint32_t a = 0, std::uint32_t b = 0,
                     std::uint8_t aux = 0);
    void setJumpTarget(std::size_t step, std::size_t target);
    std::size_t size() const { return steps_.size(); }
    // Whether the formula is one element's name, as a rate often is.
    bool isOneName() const;

  private:
    friend class ProgramArena;
    friend class StepProgram;
    struct Load {
        NameTable::Slot slot;
        std::uint32_t dst;
    };
    const SimulationModel* model_;
    std::vector<Load> loads_;
    std::vector<ProgramStep> steps_;
    std::vector<double> registers_;  // constants keep the values they were given
    ProgramArena packed_;            // made by the first run
};

}  // namespace tavo

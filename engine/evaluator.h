#pragma once
// The formula evaluator. It works on the text itself: it finds a sub-expression, computes
// it and writes the result back as a number text with four decimals, until a plain sum
// of numbers and names remains.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/model.h"
#include "engine/texts.h"

namespace tavo {

// A failure inside the evaluator, carrying the message of the operation where it happened.
struct EvalFailure {
    Message message;
};

struct EvalResult {
    bool ok = true;
    double value = 0;
    Message error = Message::LoiCongThuc;
};

// Formulas longer than this (in characters) are refused with LoiCongThuc, so that a
// hostile line cannot stall a run.
inline constexpr std::size_t kMaxFormulaLength = 100000;
// Condition reductions within one formula.
inline constexpr long kMaxConditionReductions = 100000;
// Keyword comparisons while matching nested if-expressions within one formula.
inline constexpr long kMaxMatchingSteps = 1'000'000;

// Names of the model and their values at the current step, prepared once per run.
class NameTable {
  public:
    enum class Kind { Runstep, Time, StartTime, EndTime, TimeStep, Series, Constant };
    // Where a name's value is found.
    struct Slot {
        Kind kind;
        const TRealArray* series;  // Series: the element's values per step
        std::size_t index;         // Constant: index into paramvalue
    };

    explicit NameTable(const SimulationModel& model);
    // The value of a name at model.runstep; false when the name is unknown.
    bool lookup(std::string_view name, double& value) const;
    // Where the name's value is found, or null when the name is unknown; the slot stays
    // valid as long as the table.
    const Slot* find(std::string_view name) const;
    // The slot's value at model.runstep.
    double valueOf(const Slot& slot) const { return valueAt(model_, slot, model_.runstep); }
    const SimulationModel& model() const { return model_; }

    static double valueAt(const SimulationModel& model, const Slot& slot, std::size_t step) {
        switch (slot.kind) {
            case Kind::Runstep:
                return static_cast<double>(model.runstep);
            case Kind::Time:
                return step < model.time.size() ? model.time[step] : 0;
            case Kind::StartTime:
                return model.starttime;
            case Kind::EndTime:
                return model.endtime;
            case Kind::TimeStep:
                return model.timestep;
            case Kind::Series:
                return step < slot.series->size() ? (*slot.series)[step] : 0;
            case Kind::Constant:
                return model.paramvalue[slot.index];
        }
        return 0;
    }

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    const SimulationModel& model_;
    std::unordered_map<std::string, Slot, Hash, std::equal_to<>> names_;
};

struct IfParts {
    std::string condition, thenpart, elsepart;
};

// Pure operations on the working text; they throw EvalFailure.
std::string stripbrackets(std::string_view text);
// Position (0-based) of the first "(" after which a ")" comes before any other "(";
// the group runs to that ")". `length` includes both brackets.
struct Group {
    std::size_t position;
    std::size_t length;
};
Group findinnermostgroup(std::string_view text);
bool haslogicaloperator(std::string_view text);
bool evaluatelogical(std::string_view text);
// `steps` counts keyword comparisons against kMaxMatchingSteps.
IfParts splitifthenelse(std::string_view text, long& steps);

class Evaluator {
  public:
    // The table of names is taken from the model as it stands; the values are read at
    // model.runstep on every evaluation.
    explicit Evaluator(const SimulationModel& model) : names_(model) {}

    EvalResult evaluateformula(std::string_view formula);
    const NameTable& names() const { return names_; }

    // The steps of evaluateformula; they throw EvalFailure.
    double evaluatearithmetic(std::string_view text) const;
    bool evaluaterelation(std::string_view text) const;
    std::string reducemod(std::string_view text) const;
    // If a function name ends at the end of `text`, replaces it by the function's value
    // and returns true.
    bool applyfunction(std::string& text, double value) const;

  private:
    double evaluate(std::string text);
    double plainFormula(std::string_view formula);
    bool conditionHolds(std::string_view condition);
    // "true" or "false" for a logical, truth-word or relational group; none for arithmetic.
    std::optional<bool> groupTruth(std::string_view inner) const;
    void reduceConditionGroup(std::string& before, std::string_view inner) const;
    void writeGroupValue(std::string& before, double value) const;
    void countReduction();
    std::string reduceProducts(std::string_view text) const;
    double sumOfTerms(std::string_view sum) const;
    double operandValue(std::string_view operand) const;
    double termValue(std::string_view term) const;
    static void writeNumber(std::string& text, double value);

    NameTable names_;
    long reductions_ = 0;
    long matchingSteps_ = 0;
};

}  // namespace tavo

#pragma once
// The completeness check of a diagram: every element connected, named, given its formula
// and initial value, and every formula using all the elements connected into it. Only a
// diagram without findings may be exported or run.
#include <cstdint>
#include <string>
#include <vector>

#include "diagram/diagram.h"
#include "diagram/diagram_texts.h"

namespace tavo {

enum class FindingKind {
    NotConnected,    // neither incoming nor outgoing connections; never a state element
    NoVariableName,  // VarName empty
    NoFormula,       // a state's or intermediate's Equation empty
    NoInitialValue,  // a state's or constant's InitialValue empty
    InputsNotUsed,   // `unusedInputs` of the connected inputs not named in Equation
};

struct CheckFinding {
    FindingKind kind;
    std::int32_t element = 0;  // index in Elements
    std::string Name;          // the element's Name, as the line shows it
    bool state = false;        // a state element: its formula is a change rate
    std::int32_t unusedInputs = 0;
    bool operator==(const CheckFinding&) const = default;
};

struct CheckResult {
    std::vector<CheckFinding> findings;  // in the order found
    // Information, not a finding: some connections end at elements and every one of them
    // is used by its target's formula.
    bool allInputsUsed = false;
    bool SchemaGood = true;  // no findings
};

CheckResult checkDiagram(const Diagram& d);

// The lines of the result window, in the language of `texts`: one per finding, then the
// closing lines.
std::vector<std::string> checkLines(const CheckResult& result, const DiagramMessages& texts);

// One finding's line.
std::string findingLine(const CheckFinding& finding, const DiagramMessages& texts);

}  // namespace tavo

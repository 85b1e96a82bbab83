#include "diagram/export.h"

#include <algorithm>

#include "engine/numbers.h"
#include "engine/ptm_file.h"

namespace tavo {

namespace {

// The declarations of one section, elements taken in the order of the list.
template <typename Declare>
void declareAll(const Diagram& d, ElementKind kind, Declare declare) {
    for (const TElement& e : d.Elements) {
        if (e.kind() == kind) declare(e);
    }
}

}  // namespace

std::string listedValueText(const TElement& e, std::string_view decimalSeparator) {
    std::string text = "/" + e.LFCalc;
    const std::size_t points = std::min(e.LFtime.size(), e.LFvalue.size());
    for (std::size_t i = 0; i < points; ++i) {
        text += "/" + formatGeneral15(e.LFtime[i], decimalSeparator) + "=" +
                formatGeneral15(e.LFvalue[i], decimalSeparator);
    }
    return text;
}

std::vector<std::string> exportLines(const Diagram& d, const TimeFrameTexts& frame,
                                     std::string_view decimalSeparator) {
    std::vector<std::string> lines = {"[*]STARTTIME=" + frame.StartT, "[*]ENDTIME=" + frame.EndT,
                                      "[*]TIMESTEP=" + frame.StepT, "CONSTANT_ELEMENTS"};
    declareAll(d, ElementKind::Constant, [&](const TElement& e) {
        lines.push_back("[*]" + e.VarName + "=" + e.InitialValue);
    });
    lines.push_back("LISTED_ELEMENTS");
    declareAll(d, ElementKind::Listed, [&](const TElement& e) {
        lines.push_back("[*]" + e.VarName + "=" + listedValueText(e, decimalSeparator));
    });
    lines.push_back("INTERMEDIATE_ELEMENTS");
    declareAll(d, ElementKind::Intermediate,
               [&](const TElement& e) { lines.push_back("[*]" + e.VarName + "=" + e.Equation); });
    lines.push_back("STATE_ELEMENTS");
    declareAll(d, ElementKind::State, [&](const TElement& e) {
        lines.push_back("[*]" + e.VarName + "=" + e.InitialValue);
        lines.push_back("[**]biendong_" + e.VarName + "=" + e.Equation);
    });
    return lines;
}

Bytes exportPtm(const Diagram& d, const TimeFrameTexts& frame, std::string_view decimalSeparator) {
    return writePtmLines(exportLines(d, frame, decimalSeparator));
}

}  // namespace tavo

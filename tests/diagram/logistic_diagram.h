#pragma once
// The logistic model drawn as a diagram: constants r and kcap, the listed temperature, the
// intermediate growth and the state pop, connected as the formulas use them.
#include <string>

#include "tests/diagram/diagram_builder.h"

namespace tavo::testing {

// The text model's growth formula writes temp>20, where a lone ">" does not end a name, so
// the check would count temp as unused; the brackets give the same numbers.
inline const std::string kLogisticGrowth = "if(((temp)>20))then(r*pop*(1-pop/kcap))else(0)";

struct LogisticDiagram {
    std::int32_t r, kcap, temp, growth, pop;
    Diagram d;
};

inline LogisticDiagram logisticDiagram() {
    DiagramBuilder b;
    LogisticDiagram l{};
    l.r = b.add(kConstKind, 50, 50);
    l.kcap = b.add(kConstKind, 50, 250);
    l.temp = b.add(kListedKind, 50, 150);
    l.growth = b.add(kVarKind, 200, 150);
    l.pop = b.add(kStateKind, 350, 150);
    auto set = [&](std::int32_t i, const char* name, const char* var) -> TElement& {
        TElement& e = b.d.Elements[static_cast<std::size_t>(i)];
        e.Name = name;
        e.VarName = var;
        return e;
    };
    set(l.r, "Growth rate", "r").InitialValue = "0.3";
    set(l.kcap, "Capacity", "kcap").InitialValue = "1000";
    TElement& temp = set(l.temp, "Temperature", "temp");
    temp.LFCalc = "-+-";
    temp.LFtime = {0, 5, 10};
    temp.LFvalue = {20, 25, 22};
    set(l.growth, "Growth", "growth").Equation = kLogisticGrowth;
    TElement& pop = set(l.pop, "Population", "pop");
    pop.InitialValue = "10";
    pop.Equation = "growth";
    for (std::int32_t input : {l.r, l.kcap, l.temp, l.pop}) b.link(input, l.growth);
    b.link(l.growth, l.pop);
    l.d = std::move(b.d);
    return l;
}

}  // namespace tavo::testing

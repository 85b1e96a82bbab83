#pragma once
// Large models for the load and ordering benchmarks: many intermediate elements that use
// one another, and a diagram of many connected elements.
#include <string>
#include <vector>

#include "diagram/diagram.h"

// One state and n intermediates v<i> = v<i-1>*0.5+v<i/2>; every hundredth also uses the
// one after it (which then uses the one before instead), so that the ordering has entries
// to move, without a circle.
inline std::vector<std::string> wideIntermediateModel(int n) {
    std::vector<std::string> lines = {"[*]STARTTIME=0",  "[*]ENDTIME=1",
                                      "[*]TIMESTEP=1",   "CONSTANT_ELEMENTS",
                                      "LISTED_ELEMENTS", "INTERMEDIATE_ELEMENTS"};
    lines.push_back("[*]v1=s+1");
    const auto usesNext = [n](int i) { return i % 100 == 0 && i < n; };
    for (int i = 2; i <= n; ++i) {
        const int before = usesNext(i - 1) ? i - 2 : i - 1;
        std::string line = "[*]v" + std::to_string(i) + "=v" + std::to_string(before) + "*0.5+v" +
                           std::to_string(i / 2);
        if (usesNext(i)) line += "-v" + std::to_string(i + 1) + "/1000";
        lines.push_back(std::move(line));
    }
    lines.push_back("STATE_ELEMENTS");
    lines.push_back("[*]s=1");
    lines.push_back("[**]biendong_s=v" + std::to_string(n));
    return lines;
}

// n elements in a chain of intermediates with a state every tenth place; each element is
// connected from the two before it and its formula uses both.
inline tavo::Diagram wideDiagram(int n) {
    tavo::Diagram d;
    d.Elements.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        tavo::TElement& e = d.Elements[static_cast<std::size_t>(i)];
        const std::string number = std::to_string(i + 1);
        e.VarKind = std::string(i % 10 == 0 ? tavo::kStateKind : tavo::kVarKind);
        e.Name = "Element " + number;
        e.VarName = "Var" + number;
        e.CenterX = 40 + (i % 70) * 60;
        e.CenterY = 30 + (i / 70) * 50;
        for (int back : {1, 2}) {
            if (i - back < 0) continue;
            e.InVar.push_back(i - back);
            d.Elements[static_cast<std::size_t>(i - back)].OutVar.push_back(i);
        }
        const std::string before = "var" + std::to_string(i);
        e.Equation = i >= 2   ? before + "*0.5+var" + std::to_string(i - 1)
                     : i == 1 ? before + "+1"
                              : std::string(1, '1');
    }
    return d;
}

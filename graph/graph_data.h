#pragma once
// The data a graph window draws from: its own copies of the series it was given, and the
// picture's height and width offsets. A graph file holds exactly this, less the step and
// time arrays.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/model.h"

namespace tavo::graph {

inline constexpr std::string_view kTimeKind = "time";
inline constexpr std::string_view kPhaseKind = "phase";

struct GraphData {
    // "time", "phase", or empty for a plain picture or an empty window.
    std::string phaseortime;

    // Time graph: one array per name, element u the value at calculation step u.
    ArrayOfStr timegrname;
    AofTRealArray timegrvalue;

    // Phase graph: the vertical (1) and the horizontal (2) series; element 0 is the
    // initial value and is neither drawn nor stored.
    std::string param1name, param2name;
    TRealArray param1value, param2value;

    // Handed over with the series but never stored in a file.
    TRealArray runstepvalue, time;

    // V and H: the picture's height and width offsets.
    std::int32_t lastspinv = 0;
    std::int32_t lastspinh = 0;
};

}  // namespace tavo::graph

#pragma once
#include <string>
#include <vector>

// The small model a modeller types: two constants, one listed element, one intermediate
// and one state.
inline std::vector<std::string> exampleModelLines() {
    return {"[*]STARTTIME=0",
            "[*]ENDTIME=10",
            "[*]TIMESTEP=1",
            "CONSTANT_ELEMENTS",
            "[*]r=0.3",
            "[*]kcap=1000",
            "LISTED_ELEMENTS",
            "[*]temp=/-+-/0=20/5=25/10=22",
            "INTERMEDIATE_ELEMENTS",
            "[*]growth=if((temp>20))then(r*pop*(1-pop/kcap))else(0)",
            "STATE_ELEMENTS",
            "[*]pop=10",
            "[**]biendong_pop=growth"};
}

// A model of the given declarations between the frame lines.
inline std::vector<std::string> modelLines(const std::string& frame,
                                           const std::vector<std::string>& constants,
                                           const std::vector<std::string>& intermediates,
                                           const std::vector<std::string>& states) {
    std::vector<std::string> lines;
    const std::size_t a = frame.find(' '), b = frame.rfind(' ');
    lines.push_back("[*]starttime=" + frame.substr(0, a));
    lines.push_back("[*]endtime=" + frame.substr(a + 1, b - a - 1));
    lines.push_back("[*]timestep=" + frame.substr(b + 1));
    lines.push_back("constant_elements");
    for (const auto& c : constants) lines.push_back("[*]" + c);
    lines.push_back("listed_elements");
    lines.push_back("intermediate_elements");
    for (const auto& v : intermediates) lines.push_back("[*]" + v);
    lines.push_back("state_elements");
    for (std::size_t i = 0; i < states.size(); ++i)
        lines.push_back((i % 2 ? "[**]" : "[*]") + states[i]);
    return lines;
}

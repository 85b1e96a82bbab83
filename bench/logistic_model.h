#pragma once
// A model of n independent logistic stocks: per stock the constants r<i> and kcap<i>, the
// intermediate growth<i> and the state pop<i> whose rate of change is growth<i>.
#include <string>
#include <vector>

inline std::vector<std::string> logisticModel(int stocks, int steps) {
    std::vector<std::string> lines = {"[*]STARTTIME=0", "[*]ENDTIME=" + std::to_string(steps),
                                      "[*]TIMESTEP=1", "CONSTANT_ELEMENTS"};
    for (int i = 1; i <= stocks; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back("[*]r" + n + "=0.0" + std::to_string(1 + i % 9));
        lines.push_back("[*]kcap" + n + "=" + std::to_string(1000 + i));
    }
    lines.push_back("LISTED_ELEMENTS");
    lines.push_back("INTERMEDIATE_ELEMENTS");
    for (int i = 1; i <= stocks; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back("[*]growth" + n + "=r" + n + "*pop" + n + "*(1-pop" + n + "/kcap" + n +
                        ")");
    }
    lines.push_back("STATE_ELEMENTS");
    for (int i = 1; i <= stocks; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back("[*]pop" + n + "=10");
        lines.push_back("[**]biendong_pop" + n + "=growth" + n);
    }
    return lines;
}

// Any text as a formula over a few names.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/evaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tavo::SimulationModel model = [] {
        tavo::SimulationModel m;
        m.np = 1;
        m.paramname = {"", "a"};
        m.paramex = {"", "2"};
        m.paramvalue = {0, 2};
        m.ns = 1;
        m.statename = {"", "pop"};
        m.stateex = {"", "1"};
        m.statevalue = {{0}, {10}};
        m.ratename = {"", "rate"};
        m.rateex = {"", "0"};
        m.ratevalue = {{0}, {1}};
        m.time = {3};
        m.runstepvalue = {0};
        return m;
    }();
    tavo::Evaluator evaluator(model);
    evaluator.evaluateformula(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

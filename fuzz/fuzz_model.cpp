// Any bytes as a .ptm model: the load and a run end in a message or in results. The run is
// made twice, with its steps written straight into the arrays and in rows written a block at
// a time; any difference between the two is a crash.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/loader.h"
#include "engine/model_run.h"
#include "engine/run.h"

namespace {

bool sameBits(const tavo::TRealArray& a, const tavo::TRealArray& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) return false;
    }
    return true;
}

bool sameSeries(const tavo::AofTRealArray& a, const tavo::AofTRealArray& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (!sameBits(a[k], b[k])) return false;
    }
    return true;
}

bool sameRun(const tavo::Engine& a, const tavo::SilentHost& hostA, const tavo::Engine& b,
             const tavo::SilentHost& hostB) {
    const tavo::SimulationModel &x = a.model, &y = b.model;
    return a.flags.exitRUN == b.flags.exitRUN && hostA.lastMessage == hostB.lastMessage &&
           sameBits(x.paramvalue, y.paramvalue) && sameBits(x.time, y.time) &&
           sameSeries(x.statevalue, y.statevalue) && sameSeries(x.ratevalue, y.ratevalue) &&
           sameSeries(x.varparamvalue, y.varparamvalue);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavo::Engine arrays;
    tavo::SilentHost arraysHost;
    arrays.host = &arraysHost;
    tavo::loadtextmodel(arrays, std::span(data, size));
    if (arrays.flags.exitRUN || arrays.model.ntime > 1000) return 0;
    tavo::Engine rows = arrays;
    tavo::SilentHost rowsHost;
    rows.host = &rowsHost;
    tavo::tinhtoanmohinh(arrays, tavo::StepStorage{false, 0});
    tavo::tinhtoanmohinh(rows, tavo::StepStorage{true, 1 + size % 5});
    if (!sameRun(arrays, arraysHost, rows, rowsHost)) std::abort();
    return 0;
}

// Any bytes as a .ptm model: the load and a run end in a message or in results. The run is
// made twice, with its steps written straight into the arrays and in rows written a block at
// a time; any difference between the two is a crash. The working list is also put in order
// by the search for all names at once and by asking every pair; a different order or answer
// is a crash too.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/loader.h"
#include "engine/run.h"
#include "formats/ptm_file.h"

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

bool sameRun(const tavo::SimulationModel& x, const tavo::RunOutcome& a,
             const tavo::SimulationModel& y, const tavo::RunOutcome& b) {
    return a.failure == b.failure && a.place.element == b.place.element &&
           a.place.step == b.place.step && sameBits(x.paramvalue, y.paramvalue) &&
           sameBits(x.time, y.time) && sameSeries(x.statevalue, y.statevalue) &&
           sameSeries(x.ratevalue, y.ratevalue) && sameSeries(x.varparamvalue, y.varparamvalue);
}

// The intermediates, then the rates, as the run takes them.
void checkOrdering(const tavo::SimulationModel& m) {
    tavo::ArrayOfStr names, formulas;
    for (std::size_t k = 1; k <= m.nv; ++k) {
        names.push_back(m.varparamname[k]);
        formulas.push_back(m.varparamex[k]);
    }
    for (std::size_t k = 1; k <= m.ns; ++k) {
        names.push_back(m.ratename[k]);
        formulas.push_back(m.rateex[k]);
    }
    tavo::ArrayOfStr pairwiseNames = names, pairwiseFormulas = formulas;
    const bool pairwise = tavo::orderWorkingListPairwise(pairwiseNames, pairwiseFormulas);
    if (tavo::orderWorkingList(names, formulas) != pairwise || names != pairwiseNames ||
        formulas != pairwiseFormulas)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavo::SimulationModel arrays;
    if (!tavo::loadModelFile(arrays, std::span(data, size), ".").ok()) return 0;
    checkOrdering(arrays);
    if (arrays.ntime > 1000) return 0;
    tavo::SimulationModel rows = arrays;
    tavo::NoProgress progress;
    tavo::RunOptions inArrays, inRows;
    inArrays.storage = tavo::StepStorage{false, 0};
    // Formulas of one shape run together from two on, so that small inputs reach the
    // batches too.
    inRows.storage = tavo::StepStorage{true, 1 + size % 5, 2};
    const tavo::RunOutcome a = tavo::simulate(arrays, inArrays, progress);
    const tavo::RunOutcome b = tavo::simulate(rows, inRows, progress);
    if (!sameRun(arrays, a, rows, b)) std::abort();
    return 0;
}

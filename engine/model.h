#pragma once
// The loaded model, its time grid and all result arrays.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/series_block.h"

namespace tavo {

using ArrayOfStr = std::vector<std::string>;
using ArrayOfInt = std::vector<std::int32_t>;
using TRealArray = std::vector<double, SeriesAllocator<double>>;
using AofTRealArray = std::vector<TRealArray>;

// Element arrays leave index 0 empty and count elements from 1; time series are indexed
// by the step number from 0 to ntime.
struct SimulationModel {
    std::uint16_t np = 0;
    ArrayOfStr paramname, paramex;
    TRealArray paramvalue;

    std::uint16_t nLF = 0;
    ArrayOfStr LFName, LFex, LFCalc;
    AofTRealArray LF_T, LF_V;  // element k uses entry k - 1
    AofTRealArray LFValue;

    std::uint16_t nv = 0;
    ArrayOfStr varparamname, varparamex;
    AofTRealArray varparamvalue;

    std::uint16_t ns = 0;
    ArrayOfStr statename, stateex;
    AofTRealArray statevalue;
    ArrayOfStr ratename, rateex;
    AofTRealArray ratevalue;

    // The run's working list of intermediate and rate formulas in evaluation order.
    ArrayOfStr varratename, varrateex;

    double starttime = 0, endtime = 0, timestep = 0;
    std::uint32_t ntime = 0;
    std::uint32_t runstep = 0;
    TRealArray time;
    TRealArray runstepvalue;

    // Series prepared for graphs.
    TRealArray param1value, param2value;
    ArrayOfStr timegrname;
    AofTRealArray timegrvalue;
};

// Empties names, formulas, values, the time grid and the graph series.
void finalizearrays(SimulationModel& model);

// Sizes every array for the model's counts and ntime, filled with zeros and empty texts.
void sizeArrays(SimulationModel& model);

// ntime from a time frame: (end - start) / step rounded up, a quotient between -1 and 0
// giving 0.
enum class GridError { None, DivisionByZero, Invalid };
struct GridSize {
    std::uint32_t ntime = 0;
    GridError error = GridError::None;
};
GridSize computeNtime(double starttime, double endtime, double timestep);

// Bound on the values a model may hold (grid points times series), so that a hostile time
// frame cannot exhaust memory.
inline constexpr std::uint64_t kMaxModelCells = 200'000'000;

}  // namespace tavo

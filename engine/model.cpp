#include "engine/model.h"

#include <cmath>
#include <memory>

namespace tavo {

namespace {

// Every series of one kind in one block when they are large.
void sizeSeries(AofTRealArray& series, std::size_t count, std::uint32_t ntime) {
    const std::size_t points = static_cast<std::size_t>(ntime) + 1;
    const std::size_t bytes = points * sizeof(double);
    std::shared_ptr<SeriesBlock> block;
    if (bytes > 0 && count * bytes / bytes == count && count * bytes >= SeriesBlock::kLeastBytes)
        block = std::make_shared<SeriesBlock>(count, bytes);
    series.clear();
    series.reserve(count);
    for (std::size_t k = 0; k < count; ++k)
        series.emplace_back(points, 0.0, SeriesAllocator<double>(block));
}

}  // namespace

void finalizearrays(SimulationModel& m) {
    for (ArrayOfStr* texts :
         {&m.paramname, &m.paramex, &m.LFName, &m.LFex, &m.LFCalc, &m.varparamname, &m.varparamex,
          &m.statename, &m.stateex, &m.ratename, &m.rateex, &m.timegrname}) {
        texts->clear();
    }
    for (AofTRealArray* series :
         {&m.LFValue, &m.varparamvalue, &m.statevalue, &m.ratevalue, &m.timegrvalue}) {
        series->clear();
    }
    for (TRealArray* values :
         {&m.paramvalue, &m.time, &m.runstepvalue, &m.param1value, &m.param2value}) {
        values->clear();
    }
}

void sizeArrays(SimulationModel& m) {
    const std::size_t np = m.np + 1u, nlf = m.nLF + 1u, nv = m.nv + 1u, ns = m.ns + 1u;
    m.paramname.assign(np, {});
    m.paramex.assign(np, {});
    m.paramvalue.assign(np, 0.0);
    m.LFName.assign(nlf, {});
    m.LFex.assign(nlf, {});
    m.LFCalc.assign(nlf, {});
    m.LF_T.assign(m.nLF, {});
    m.LF_V.assign(m.nLF, {});
    sizeSeries(m.LFValue, nlf, m.ntime);
    m.varparamname.assign(nv, {});
    m.varparamex.assign(nv, {});
    sizeSeries(m.varparamvalue, nv, m.ntime);
    m.statename.assign(ns, {});
    m.stateex.assign(ns, {});
    sizeSeries(m.statevalue, ns, m.ntime);
    m.ratename.assign(ns, {});
    m.rateex.assign(ns, {});
    sizeSeries(m.ratevalue, ns, m.ntime);
    m.time.assign(static_cast<std::size_t>(m.ntime) + 1, 0.0);
    m.runstepvalue.assign(static_cast<std::size_t>(m.ntime) + 1, 0.0);
}

GridSize computeNtime(double starttime, double endtime, double timestep) {
    if (timestep == 0) return {0, GridError::DivisionByZero};
    const double e = (endtime - starttime) / timestep;
    if (!std::isfinite(e) || e <= -1 || e >= 4294967295.0) return {0, GridError::Invalid};
    const double t = std::trunc(e);
    const double n = t >= e ? t : t + 1;
    return {static_cast<std::uint32_t>(n < 0 ? 0 : n), GridError::None};
}

}  // namespace tavo

#include "graph/graph_series.h"

#include <algorithm>

namespace tavo::graph {

namespace {

// Element arrays count from 1; a shorter array than its names is read only as far as both go.
void matchElements(const ArrayOfStr& names, const AofTRealArray& values, std::string_view name,
                   const TRealArray*& found) {
    const std::size_t count = std::min(names.size(), values.size());
    for (std::size_t k = 1; k < count; ++k)
        if (names[k] == name) found = &values[k];
}

}  // namespace

std::optional<TRealArray> findSeries(const SimulationModel& model, std::string_view name,
                                     SeriesChoice choice) {
    const TRealArray* found = nullptr;
    if (name == kRunstepName) found = &model.runstepvalue;
    if (choice == SeriesChoice::PhaseGraph && name == kTimeName) found = &model.time;
    const std::size_t states = std::min({model.statename.size(), model.statevalue.size(),
                                         model.ratename.size(), model.ratevalue.size()});
    for (std::size_t k = 1; k < states; ++k) {
        if (model.statename[k] == name) found = &model.statevalue[k];
        if (model.ratename[k] == name) found = &model.ratevalue[k];
    }
    matchElements(model.varparamname, model.varparamvalue, name, found);
    if (!found) return std::nullopt;
    return *found;
}

std::optional<AofTRealArray> findTimeSeries(const SimulationModel& model, const ArrayOfStr& names) {
    AofTRealArray series;
    series.reserve(names.size());
    for (const std::string& name : names) {
        std::optional<TRealArray> values = findSeries(model, name, SeriesChoice::TimeGraph);
        if (!values) return std::nullopt;
        series.push_back(std::move(*values));
    }
    return series;
}

SensitivityValues sensitivityValues(double minimum, double maximum, double step) {
    SensitivityValues result;
    if (!(step > 0)) {
        result.check = SensitivityCheck::StepNotPositive;
        return result;
    }
    double value = minimum;
    do {
        if (result.values.size() == kMostSensitivityRuns) {
            result.check = SensitivityCheck::TooManyRuns;
            result.values.clear();
            return result;
        }
        result.values.push_back(value);
        value += step;
    } while (!(value > maximum));
    return result;
}

}  // namespace tavo::graph

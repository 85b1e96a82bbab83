#include "engine/run.h"

#include <utility>

#include "engine/model_run.h"

namespace tavo {

namespace {

bool isWordBoundary(char c) {
    switch (c) {
        case '+':
        case '-':
        case '*':
        case '/':
        case '=':
        case '(':
        case ')':
            return true;
        default:
            return false;
    }
}

bool isComparison(std::string_view two) {
    return two == ">=" || two == "<=";
}

bool isWholeWord(std::string_view text, std::size_t p, std::size_t length) {
    const bool starts =
        p == 0 || isWordBoundary(text[p - 1]) || (p >= 2 && isComparison(text.substr(p - 2, 2)));
    const std::size_t end = p + length;
    const bool ends =
        end == text.size() || isWordBoundary(text[end]) || isComparison(text.substr(end, 2));
    return starts && ends;
}

bool sizedFor(const SimulationModel& m, std::uint32_t ntime) {
    const std::size_t points = static_cast<std::size_t>(ntime) + 1;
    const auto seriesOk = [points](const AofTRealArray& series, std::size_t count) {
        if (series.size() < count + 1) return false;
        for (std::size_t k = 1; k <= count; ++k) {
            if (series[k].size() < points) return false;
        }
        return true;
    };
    return m.time.size() >= points && m.runstepvalue.size() >= points &&
           m.paramvalue.size() > m.np && m.paramex.size() > m.np && m.stateex.size() > m.ns &&
           m.rateex.size() > m.ns && m.varparamex.size() > m.nv && m.varparamname.size() > m.nv &&
           m.ratename.size() > m.ns && m.statename.size() > m.ns && m.paramname.size() > m.np &&
           seriesOk(m.statevalue, m.ns) && seriesOk(m.ratevalue, m.ns) &&
           seriesOk(m.varparamvalue, m.nv) && seriesOk(m.LFValue, m.nLF);
}

// The intermediates, then the rates, put in evaluation order.
void buildWorkingList(SimulationModel& m) {
    m.varratename.clear();
    m.varrateex.clear();
    for (std::size_t k = 1; k <= m.nv && k < m.varparamname.size() && k < m.varparamex.size();
         ++k) {
        m.varratename.push_back(m.varparamname[k]);
        m.varrateex.push_back(m.varparamex[k]);
    }
    for (std::size_t k = 1; k <= m.ns && k < m.ratename.size() && k < m.rateex.size(); ++k) {
        m.varratename.push_back(m.ratename[k]);
        m.varrateex.push_back(m.rateex[k]);
    }
    if (!orderWorkingList(m.varratename, m.varrateex)) throw RunFailure{Message::LoiCongThuc};
}

// ntime of the time frame, which the arrays must already be sized for.
std::uint32_t timeGridOf(const SimulationModel& m) {
    const GridSize grid = computeNtime(m.starttime, m.endtime, m.timestep);
    if (grid.error == GridError::DivisionByZero) throw RunFailure{Message::LoiChiaCho0};
    if (grid.error != GridError::None || !sizedFor(m, grid.ntime))
        throw RunFailure{Message::LoiCongThuc};
    return grid.ntime;
}

}  // namespace

bool formulausesname(std::string_view name, std::string_view formula) {
    if (name.empty()) return false;
    std::string copy(formula);
    for (std::size_t p = copy.find(name); p != std::string::npos; p = copy.find(name)) {
        if (isWholeWord(copy, p, name.size())) return true;
        copy.erase(p, name.size());
    }
    return false;
}

bool orderWorkingList(ArrayOfStr& names, ArrayOfStr& formulas) {
    const std::size_t n = names.size();
    for (std::size_t r = n > 0 ? n - 1 : 0; r >= 1; --r) {
        // Each exchange brings to position r an entry that uses the one there; without a
        // circle no entry comes back, so more than r exchanges mean a circle.
        std::size_t exchanges = 0;
        bool exchanged = true;
        while (exchanged) {
            exchanged = false;
            for (std::size_t s = 0; s < r; ++s) {
                if (!formulausesname(names[r], formulas[s])) continue;
                std::swap(names[r], names[s]);
                std::swap(formulas[r], formulas[s]);
                exchanged = true;
                if (++exchanges > r) return false;
            }
        }
    }
    return true;
}

RunOutcome runModel(SimulationModel& model, const RunOptions& options, RunProgress& progress) {
    RunOutcome outcome;
    try {
        buildWorkingList(model);
        model.ntime = timeGridOf(model);
        computeSteps(model, model.ntime, options, progress);
    } catch (const RunFailure& failure) {
        outcome.failure = failure.message;
        outcome.place = failure.place;
    } catch (const RunCancelled&) {
        outcome.cancelled = true;
    }
    return outcome;
}

}  // namespace tavo

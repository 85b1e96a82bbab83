#include "run.h"

#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "evaluator.h"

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

// For each working entry, the value arrays of every intermediate and rate whose formula
// text equals the entry's formula; each evaluation stores into all of them.
std::vector<std::vector<TRealArray*>> storageTargets(SimulationModel& m) {
    std::unordered_map<std::string, std::vector<TRealArray*>> byFormula;
    for (std::size_t k = 1; k <= m.nv; ++k)
        byFormula[m.varparamex[k]].push_back(&m.varparamvalue[k]);
    for (std::size_t k = 1; k <= m.ns; ++k) byFormula[m.rateex[k]].push_back(&m.ratevalue[k]);
    std::vector<std::vector<TRealArray*>> targets;
    targets.reserve(m.varrateex.size());
    for (const std::string& formula : m.varrateex) targets.push_back(byFormula[formula]);
    return targets;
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

}  // namespace

Host& hostOf(Engine& engine) {
    static SilentHost silent;
    return engine.host ? *engine.host : silent;
}

bool formulausesname(std::string_view name, std::string_view formula) {
    if (name.empty()) return false;
    std::string copy(formula);
    for (std::size_t p = copy.find(name); p != std::string::npos; p = copy.find(name)) {
        if (isWholeWord(copy, p, name.size())) return true;
        copy.erase(p, name.size());
    }
    return false;
}

bool orderworkinglist(ArrayOfStr& names, ArrayOfStr& formulas) {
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

void abortrun(Engine& engine, const std::string& message) {
    Host& host = hostOf(engine);
    RunFlags& flags = engine.flags;
    host.showMessage(message);
    flags.exitRUN = true;
    flags.SFBusy = false;
    host.setGraphCommandEnabled(false);
    if (flags.sensisimulating) {
        flags.BFBusy = false;
        flags.sensisimulating = false;
        host.sensitivityAborted();
    }
    host.setWorking(false);
    host.setStatusText(3, engine.terms.StatusBar3Trong);
}

void tinhtoanmohinh(Engine& engine) {
    SimulationModel& m = engine.model;
    RunFlags& flags = engine.flags;
    Host& host = hostOf(engine);

    flags.SFBusy = true;
    host.setWorking(true);
    host.setStatusText(3, engine.terms.StatusBar3DangTinhToan);
    host.processEvents();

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
    if (!orderworkinglist(m.varratename, m.varrateex)) {
        abortrun(engine, engine.messages.LoiCongThuc);
        return;
    }

    const GridSize grid = computeNtime(m.starttime, m.endtime, m.timestep);
    if (grid.error == GridError::DivisionByZero) {
        abortrun(engine, engine.messages.LoiChiaCho0);
        return;
    }
    if (grid.error != GridError::None || !sizedFor(m, grid.ntime)) {
        abortrun(engine, engine.messages.LoiCongThuc);
        return;
    }
    m.ntime = grid.ntime;

    Evaluator evaluator(m);
    const auto targets = storageTargets(m);
    const auto evaluate = [&](const std::string& formula, double& value) {
        flags.exitRUN = false;
        const EvalResult result = evaluator.evaluateformula(formula);
        if (!result.ok) {
            abortrun(engine, messageText(engine.messages, result.error));
            return false;
        }
        value = result.value;
        return true;
    };
    const auto evaluateWorkingList = [&](std::size_t step) {
        for (std::size_t j = 0; j < m.varrateex.size(); ++j) {
            double value = 0;
            if (!evaluate(m.varrateex[j], value)) return false;
            for (TRealArray* series : targets[j]) (*series)[step] = value;
        }
        return true;
    };

    for (std::size_t s = 0; s <= m.ntime; ++s) {
        host.processEvents();
        m.time[s] = m.starttime + static_cast<double>(s) * m.timestep;
        m.runstep = static_cast<std::uint32_t>(s);
        m.runstepvalue[s] = static_cast<double>(s);
        if (s == 0) {
            for (std::size_t k = 1; k <= m.np; ++k) {
                if (!evaluate(m.paramex[k], m.paramvalue[k])) return;
            }
            for (std::size_t k = 1; k <= m.ns; ++k) {
                if (!evaluate(m.stateex[k], m.statevalue[k][0])) return;
            }
            if (!evaluateWorkingList(0)) return;
            if (flags.sensisimulating) {
                for (std::size_t k = 1; k <= m.np; ++k) {
                    if (m.paramname[k] == flags.sensiname) m.paramvalue[k] = flags.sensimin;
                }
                for (std::size_t k = 1; k <= m.ns; ++k) {
                    if (m.statename[k] == flags.sensiname) m.statevalue[k][0] = flags.sensimin;
                }
            }
            continue;
        }
        for (std::size_t k = 1; k <= m.ns; ++k) {
            const double next = m.ratevalue[k][s - 1] * m.timestep + m.statevalue[k][s - 1];
            if (!std::isfinite(next)) {
                abortrun(engine, engine.messages.LoiCongThuc);
                return;
            }
            m.statevalue[k][s] = next;
        }
        if (!evaluateWorkingList(s)) return;
    }

    host.setStatusText(3, engine.terms.StatusBar3Trong);
    flags.SFBusy = false;
    host.setWorking(false);
}

}  // namespace tavo

#include "run.h"

#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "compiled_evaluator.h"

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

// For each working entry, where to store its value: the value arrays of every intermediate
// and rate whose formula text equals the entry's formula. Entry j stores into the arrays
// from first[j] to first[j + 1]; the arrays keep their size for the whole run.
struct StorageTargets {
    std::vector<double*> arrays;
    std::vector<std::size_t> first;
};

StorageTargets storageTargets(SimulationModel& m) {
    std::unordered_map<std::string, std::vector<double*>> byFormula;
    for (std::size_t k = 1; k <= m.nv; ++k)
        byFormula[m.varparamex[k]].push_back(m.varparamvalue[k].data());
    for (std::size_t k = 1; k <= m.ns; ++k) byFormula[m.rateex[k]].push_back(m.ratevalue[k].data());
    StorageTargets targets;
    for (const std::string& formula : m.varrateex) {
        targets.first.push_back(targets.arrays.size());
        const std::vector<double*>& arrays = byFormula[formula];
        targets.arrays.insert(targets.arrays.end(), arrays.begin(), arrays.end());
    }
    targets.first.push_back(targets.arrays.size());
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

// A failure that ends the run; tinhtoanmohinh hands its message to abortrun.
struct RunFailure {
    explicit RunFailure(std::string text, FailurePlace where = {})
        : message(std::move(text)), place(std::move(where)) {}
    std::string message;
    FailurePlace place;
};

void startRun(Engine& engine) {
    engine.failurePlace = {};
    Host& host = hostOf(engine);
    engine.flags.SFBusy = true;
    host.setWorking(true);
    host.setStatusText(3, engine.terms.StatusBar3DangTinhToan);
    host.processEvents();
}

void finishRun(Engine& engine) {
    Host& host = hostOf(engine);
    host.setStatusText(3, engine.terms.StatusBar3Trong);
    engine.flags.SFBusy = false;
    host.setWorking(false);
}

// The intermediates, then the rates, put in evaluation order.
void buildWorkingList(Engine& engine) {
    SimulationModel& m = engine.model;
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
    if (!orderWorkingList(m.varratename, m.varrateex))
        throw RunFailure{engine.messages.LoiCongThuc};
}

// ntime of the time frame, which the arrays must already be sized for.
std::uint32_t timeGridOf(const Engine& engine) {
    const SimulationModel& m = engine.model;
    const GridSize grid = computeNtime(m.starttime, m.endtime, m.timestep);
    if (grid.error == GridError::DivisionByZero) throw RunFailure{engine.messages.LoiChiaCho0};
    if (grid.error != GridError::None || !sizedFor(m, grid.ntime))
        throw RunFailure{engine.messages.LoiCongThuc};
    return grid.ntime;
}

// The steps of one run over a model whose working list and grid are ready. The model's
// runstep is the step being computed; each element is evaluated where its index is at hand.
class ModelRun {
  public:
    explicit ModelRun(Engine& engine)
        : engine_(engine),
          model_(engine.model),
          host_(hostOf(engine)),
          evaluator_(engine.model),
          targets_(storageTargets(engine.model)) {
        for (std::size_t k = 1; k <= model_.np; ++k)
            constants_.push_back(evaluator_.prepare(model_.paramex[k]));
        for (std::size_t k = 1; k <= model_.ns; ++k)
            initialStates_.push_back(evaluator_.prepare(model_.stateex[k]));
        for (const std::string& formula : model_.varrateex)
            workingList_.push_back(evaluator_.prepare(formula));
    }

    void computeStep(std::size_t step) {
        host_.processEvents();
        setStepTime(step);
        if (step == 0) {
            computeConstants();
            computeInitialStates();
            computeWorkingList(0);
            applySensitivityValue();
        } else {
            integrateStates(step);
            computeWorkingList(step);
        }
    }

  private:
    void setStepTime(std::size_t step) {
        model_.time[step] = model_.starttime + static_cast<double>(step) * model_.timestep;
        model_.runstep = static_cast<std::uint32_t>(step);
        model_.runstepvalue[step] = static_cast<double>(step);
    }

    void computeConstants() {
        for (std::size_t k = 1; k <= model_.np; ++k) {
            model_.paramvalue[k] =
                evaluateFormula(constants_[k - 1], model_.paramname[k], model_.paramex[k]);
        }
    }

    void computeInitialStates() {
        for (std::size_t k = 1; k <= model_.ns; ++k) {
            model_.statevalue[k][0] =
                evaluateFormula(initialStates_[k - 1], model_.statename[k], model_.stateex[k]);
        }
    }

    // Each value goes to every intermediate and rate with the same formula text.
    void computeWorkingList(std::size_t step) {
        const std::size_t count = workingList_.size();
        for (std::size_t j = 0; j < count; ++j) {
            const double value =
                evaluateFormula(workingList_[j], model_.varratename[j], model_.varrateex[j]);
            for (std::size_t t = targets_.first[j]; t < targets_.first[j + 1]; ++t)
                targets_.arrays[t][step] = value;
        }
    }

    // After step 0 has been computed with the declared values, so that only the later
    // steps see the value of the sensitivity run.
    void applySensitivityValue() {
        const RunFlags& flags = engine_.flags;
        if (!flags.sensisimulating) return;
        for (std::size_t k = 1; k <= model_.np; ++k) {
            if (model_.paramname[k] == flags.sensiname) model_.paramvalue[k] = flags.sensimin;
        }
        for (std::size_t k = 1; k <= model_.ns; ++k) {
            if (model_.statename[k] == flags.sensiname) model_.statevalue[k][0] = flags.sensimin;
        }
    }

    // Forward Euler with the rates of the previous step.
    void integrateStates(std::size_t step) {
        for (std::size_t k = 1; k <= model_.ns; ++k) {
            const double next =
                model_.ratevalue[k][step - 1] * model_.timestep + model_.statevalue[k][step - 1];
            // The state's new value is its rate's doing: the place names the rate's formula.
            if (!std::isfinite(next))
                throw RunFailure{engine_.messages.LoiCongThuc,
                                 placeOf(model_.statename[k], model_.rateex[k])};
            model_.statevalue[k][step] = next;
        }
    }

    double evaluateFormula(CompiledEvaluator::Handle handle, const std::string& name,
                           const std::string& formula) {
        engine_.flags.exitRUN = false;
        const EvalResult result = evaluator_.evaluate(handle);
        if (!result.ok)
            throw RunFailure{messageText(engine_.messages, result.error), placeOf(name, formula)};
        return result.value;
    }

    FailurePlace placeOf(const std::string& name, const std::string& formula) const {
        FailurePlace place;
        place.element = name;
        place.formula = formula;
        place.atStep = true;
        place.step = model_.runstep;
        place.time = model_.time[model_.runstep];
        return place;
    }

    Engine& engine_;
    SimulationModel& model_;
    Host& host_;
    CompiledEvaluator evaluator_;
    StorageTargets targets_;
    std::vector<CompiledEvaluator::Handle> constants_, initialStates_, workingList_;
};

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

void abortrun(Engine& engine, const std::string& message, const FailurePlace& place) {
    Host& host = hostOf(engine);
    RunFlags& flags = engine.flags;
    engine.failurePlace = place;
    host.showFailure(message, describePlace(place, engine.terms, engine.decimalSeparator));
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
    startRun(engine);
    try {
        SimulationModel& m = engine.model;
        buildWorkingList(engine);
        m.ntime = timeGridOf(engine);
        ModelRun run(engine);
        for (std::size_t step = 0; step <= m.ntime; ++step) run.computeStep(step);
    } catch (const RunFailure& failure) {
        abortrun(engine, failure.message, failure.place);
        return;
    }
    finishRun(engine);
}

}  // namespace tavo

// Opening large models: the load, the ordering of the working list and one step of the run,
// for N logistic stocks and for a model of the most intermediate elements a model may hold;
// and the diagram check and a renaming on a large diagram.
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/logistic_model.h"
#include "bench/wide_models.h"
#include "diagram/check.h"
#include "diagram/exchange.h"
#include "engine/loader.h"
#include "engine/run.h"

namespace {

void loadAndRun(benchmark::State& state, const std::vector<std::string>& lines) {
    for (auto _ : state) {
        tavo::SimulationModel model;
        tavo::NoProgress progress;
        if (!tavo::loadModelLines(model, lines, ".").ok() ||
            !tavo::simulate(model, {}, progress).ok()) {
            state.SkipWithError("the model did not load and run");
            break;
        }
        benchmark::DoNotOptimize(model.statevalue.back().back());
    }
}

// N logistic stocks (4 N elements), one step.
void logisticOpen(benchmark::State& state) {
    loadAndRun(state, logisticModel(static_cast<int>(state.range(0)), 1));
}

// Processor time of this thread: the machine is shared, and waiting is not our cost.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// 1,000 and 10,000 stocks opened in turns, so that both meet the same load of the machine:
// the fastest of each in processor time, and how many times longer the larger takes.
void logisticOpenGrowth(benchmark::State& state) {
    const std::vector<std::string> small = logisticModel(1000, 1), large = logisticModel(10000, 1);
    double fastestSmall = 1e300, fastestLarge = 1e300;
    const auto open = [](const std::vector<std::string>& lines) {
        const double start = threadSeconds();
        tavo::SimulationModel model;
        tavo::NoProgress progress;
        const bool ok = tavo::loadModelLines(model, lines, ".").ok() &&
                        tavo::simulate(model, {}, progress).ok();
        benchmark::DoNotOptimize(ok);
        return threadSeconds() - start;
    };
    for (auto _ : state) {
        fastestSmall = std::min(fastestSmall, open(small));
        fastestLarge = std::min(fastestLarge, open(large));
    }
    state.counters["1000_ms"] = fastestSmall * 1e3;
    state.counters["10000_ms"] = fastestLarge * 1e3;
    state.counters["growth"] = fastestLarge / fastestSmall;
}

// N intermediate elements and one state, one step.
void intermediatesOpen(benchmark::State& state) {
    loadAndRun(state, wideIntermediateModel(static_cast<int>(state.range(0))));
}

// The ordering of the working list alone, by the one search for all names and by asking
// every pair as before.
void ordering(benchmark::State& state, const std::vector<std::string>& lines, bool pairwise) {
    tavo::SimulationModel model;
    if (!tavo::loadModelLines(model, lines, ".").ok()) {
        state.SkipWithError("the model did not load");
        return;
    }
    tavo::ArrayOfStr names(model.varparamname.begin() + 1, model.varparamname.end());
    tavo::ArrayOfStr formulas(model.varparamex.begin() + 1, model.varparamex.end());
    names.insert(names.end(), model.ratename.begin() + 1, model.ratename.end());
    formulas.insert(formulas.end(), model.rateex.begin() + 1, model.rateex.end());
    for (auto _ : state) {
        tavo::ArrayOfStr n = names, f = formulas;
        const bool ordered =
            pairwise ? tavo::orderWorkingListPairwise(n, f) : tavo::orderWorkingList(n, f);
        if (!ordered) state.SkipWithError("the formulas use each other in a circle");
    }
}

void logisticOrder(benchmark::State& state) {
    ordering(state, logisticModel(static_cast<int>(state.range(0)), 1), state.range(1) != 0);
}

void intermediatesOrder(benchmark::State& state) {
    ordering(state, wideIntermediateModel(static_cast<int>(state.range(0))), state.range(1) != 0);
}

void diagramCheck(benchmark::State& state) {
    const tavo::Diagram d = wideDiagram(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const tavo::CheckResult result = tavo::checkDiagram(d);
        if (!result.SchemaGood) state.SkipWithError("the diagram has findings");
        benchmark::DoNotOptimize(result.allInputsUsed);
    }
}

// The element in the middle of the diagram given a new variable name, carried into the
// formulas of the elements it influences; every name is checked against all the others.
void diagramRename(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    tavo::Diagram d = wideDiagram(n);
    const std::int32_t middle = n / 2;
    const std::string names[] = {"Renamed", "Var" + std::to_string(middle + 1)};
    int turn = 0;
    for (auto _ : state) {
        tavo::TypedElement typed;
        const tavo::TElement& e = d.Elements[static_cast<std::size_t>(middle)];
        typed.Name = e.Name;
        typed.VarName = names[turn++ % 2];
        typed.Equation = e.Equation;
        typed.InitialValue = e.InitialValue;
        const tavo::WriteBack w = tavo::writeBackElement(d, middle, typed, {"v: ", "e: "});
        if (!w.written) state.SkipWithError("the name was refused");
    }
}

}  // namespace

BENCHMARK(logisticOpen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(logisticOpenGrowth)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(intermediatesOpen)->Arg(65535)->Unit(benchmark::kMillisecond);
// The second argument 1 asks every pair.
BENCHMARK(logisticOrder)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(intermediatesOrder)->Args({65535, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(intermediatesOrder)->Args({65535, 1})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(diagramCheck)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(diagramRename)->Arg(5000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

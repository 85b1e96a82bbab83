// Whole runs of N independent logistic stocks over 10,000 steps.
#include <benchmark/benchmark.h>

#include "loader.h"
#include "logistic_model.h"
#include "run.h"

namespace {

void wholeRun(benchmark::State& state) {
    const int stocks = static_cast<int>(state.range(0));
    const int steps = 10000;
    const auto lines = logisticModel(stocks, steps);
    tavo::Engine engine;
    tavo::SilentHost host;
    engine.host = &host;
    double evaluations = 0;
    for (auto _ : state) {
        tavo::loadtextmodellines(engine, lines);
        tavo::tinhtoanmohinh(engine);
        if (engine.flags.exitRUN) {
            state.SkipWithError(host.lastMessage.c_str());
            break;
        }
        const auto& m = engine.model;
        evaluations += static_cast<double>(m.ntime + 1) * (m.nv + m.ns) + m.np + m.ns;
    }
    state.counters["evaluations/s"] = benchmark::Counter(evaluations, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(wholeRun)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(wholeRun)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

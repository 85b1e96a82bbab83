// The evaluator on typical formulas, each evaluated from its text as a run does.
#include <benchmark/benchmark.h>

#include "evaluator.h"
#include "model.h"

namespace {

tavo::SimulationModel namesModel() {
    tavo::SimulationModel m;
    m.np = 2;
    m.paramname = {"", "r", "kcap"};
    m.paramex = {"", "0.3", "1000"};
    m.paramvalue = {0, 0.3, 1000};
    m.ns = 1;
    m.statename = {"", "pop"};
    m.stateex = {"", "10"};
    m.statevalue = {{0}, {10}};
    m.ratename = {"", "biendong_pop"};
    m.rateex = {"", "growth"};
    m.ratevalue = {{0}, {0}};
    m.nLF = 1;
    m.LFName = {"", "temp"};
    m.LFValue = {{0}, {22}};
    m.nv = 1;
    m.varparamname = {"", "growth"};
    m.varparamex = {"", ""};
    m.varparamvalue = {{0}, {2.97}};
    m.time = {7};
    m.runstepvalue = {0};
    return m;
}

void evaluate(benchmark::State& state, const char* formula) {
    const tavo::SimulationModel model = namesModel();
    tavo::Evaluator evaluator(model);
    for (auto _ : state) benchmark::DoNotOptimize(evaluator.evaluateformula(formula));
    state.counters["evaluations/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK_CAPTURE(evaluate, name, "growth");
BENCHMARK_CAPTURE(evaluate, logistic, "r*pop*(1-pop/kcap)");
BENCHMARK_CAPTURE(evaluate, condition, "if((temp>20))then(r*pop*(1-pop/kcap))else(0)");
BENCHMARK_CAPTURE(evaluate, logical, "if((temp>25)or(not(pop<5)))then(1)else(2)");
BENCHMARK_CAPTURE(evaluate, functions, "sqrt(sqr(pop)+exp(1))*sin(time)");
BENCHMARK_CAPTURE(evaluate, modulo, "(time)mod(3)+1");

BENCHMARK_MAIN();

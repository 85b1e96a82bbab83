// The evaluator on typical formulas: each evaluated from its text by the text rewriting, and
// by its compiled program as a run does; and the number texts on their fast and slow roads.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/compiled_evaluator.h"
#include "engine/evaluator.h"
#include "engine/fast_numbers.h"
#include "engine/model.h"
#include "engine/numbers.h"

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

void evaluateCompiled(benchmark::State& state, const char* formula) {
    const tavo::SimulationModel model = namesModel();
    tavo::CompiledEvaluator evaluator(model);
    const auto handle = evaluator.prepare(formula);
    if (!evaluator.isCompiled(handle)) state.SkipWithError("not compiled");
    for (auto _ : state) benchmark::DoNotOptimize(evaluator.evaluate(handle));
    state.counters["evaluations/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Values of a run's size: most a few places past the fourth decimal.
std::vector<double> someValues() {
    std::vector<double> values;
    for (int i = 0; i < 4096; ++i) values.push_back((i * 7919 % 100003) / 37.0 - 1000);
    return values;
}

void fourDecimalByText(benchmark::State& state) {
    const auto values = someValues();
    std::size_t i = 0;
    for (auto _ : state) {
        const double v = values[i++ % values.size()];
        benchmark::DoNotOptimize(tavo::parseFormulaNumber(*tavo::fourDecimalText(v)));
    }
}

void fourDecimalFast(benchmark::State& state) {
    const auto values = someValues();
    std::size_t i = 0;
    double out = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavo::fourDecimalValue(values[i++ % values.size()], out));
        benchmark::DoNotOptimize(out);
    }
}

void general7ByString(benchmark::State& state) {
    const auto values = someValues();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(tavo::formatGeneral7(values[i++ % values.size()], "."));
}

void general7Appended(benchmark::State& state) {
    const auto values = someValues();
    std::size_t i = 0;
    std::string out;
    for (auto _ : state) {
        out.clear();
        tavo::appendGeneral7(out, values[i++ % values.size()], ".");
        benchmark::DoNotOptimize(out.data());
    }
}

}  // namespace

BENCHMARK_CAPTURE(evaluate, name, "growth");
BENCHMARK_CAPTURE(evaluate, logistic, "r*pop*(1-pop/kcap)");
BENCHMARK_CAPTURE(evaluate, condition, "if((temp>20))then(r*pop*(1-pop/kcap))else(0)");
BENCHMARK_CAPTURE(evaluate, logical, "if((temp>25)or(not(pop<5)))then(1)else(2)");
BENCHMARK_CAPTURE(evaluate, functions, "sqrt(sqr(pop)+exp(1))*sin(time)");
BENCHMARK_CAPTURE(evaluate, modulo, "(time)mod(3)+1");
BENCHMARK_CAPTURE(evaluateCompiled, name, "growth");
BENCHMARK_CAPTURE(evaluateCompiled, logistic, "r*pop*(1-pop/kcap)");
BENCHMARK_CAPTURE(evaluateCompiled, condition, "if((temp>20))then(r*pop*(1-pop/kcap))else(0)");
BENCHMARK_CAPTURE(evaluateCompiled, logical, "if((temp>25)or(not(pop<5)))then(1)else(2)");
BENCHMARK_CAPTURE(evaluateCompiled, functions, "sqrt(sqr(pop)+exp(1))*sin(time)");
BENCHMARK_CAPTURE(evaluateCompiled, modulo, "(time)mod(3)+1");
BENCHMARK(fourDecimalByText);
BENCHMARK(fourDecimalFast);
BENCHMARK(general7ByString);
BENCHMARK(general7Appended);

BENCHMARK_MAIN();

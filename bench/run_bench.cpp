// Whole runs of N independent logistic stocks over 10,000 steps, and the same model computed
// by two loops written for it, for ratios: one with the same rounding of every written-back
// value and one vector per element, and one as a C programmer would write it, with the
// plain rounding nearbyint(x * 1e4) / 1e4 and one row of values per step.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/logistic_model.h"
#include "engine/fast_numbers.h"
#include "engine/loader.h"
#include "engine/run.h"
#include "formats/ptm_file.h"

namespace {

constexpr int kSteps = 10000;

double evaluationsOf(const tavo::SimulationModel& m) {
    return static_cast<double>(m.ntime + 1) * (m.nv + m.ns) + m.np + m.ns;
}

// Processor time of this thread: the machine is shared, and waiting is not our cost.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The value the rewriting writes back for a product or a group.
double written(double value) {
    double out = 0;
    tavo::fourDecimalValue(value, out);
    return out;
}

// growth<i> = r<i>*pop<i>*(1-pop<i>/kcap<i>) and its rate, by hand: each product, quotient
// and group is written back, the sums are not. The values are stored per element and step
// as the model keeps them.
struct HandLoop {
    explicit HandLoop(int stocks)
        : n(static_cast<std::size_t>(stocks)),
          r(n),
          kcap(n),
          pop(n, std::vector<double>(kSteps + 1)),
          growth(n, std::vector<double>(kSteps + 1)),
          rate(n, std::vector<double>(kSteps + 1)) {
        for (std::size_t i = 0; i < n; ++i) {
            const int k = static_cast<int>(i) + 1;
            r[i] = std::stod("0.0" + std::to_string(1 + k % 9));
            kcap[i] = 1000 + k;
        }
    }

    void run() {
        for (std::size_t s = 0; s <= kSteps; ++s) {
            for (std::size_t i = 0; i < n; ++i) {
                double p = 10;
                if (s > 0) p = rate[i][s - 1] * 1.0 + pop[i][s - 1];
                pop[i][s] = p;
                const double group = written(0.0 + 1.0 - written(p / kcap[i]));
                const double g = 0.0 + written(written(r[i] * p) * group);
                growth[i][s] = g;
                rate[i][s] = 0.0 + g;
            }
        }
    }

    std::size_t n;
    std::vector<double> r, kcap;
    std::vector<std::vector<double>> pop, growth, rate;
};

// How often the exact rounding of the hand-written loop takes its slow road.
struct SlowRoads {
    double taken = 0, conversions = 0;
};

// The hand-written loop's values once more, counting the conversions that would take the
// slow road.
SlowRoads countSlowRoads(int stocks) {
    HandLoop hand(stocks);
    SlowRoads count;
    const auto counted = [&count](double value) {
        count.conversions += 1;
        count.taken += tavo::fourDecimalTakesSlowRoad(value) ? 1 : 0;
        return written(value);
    };
    for (std::size_t s = 0; s <= kSteps; ++s) {
        for (std::size_t i = 0; i < hand.n; ++i) {
            double p = 10;
            if (s > 0) p = hand.rate[i][s - 1] * 1.0 + hand.pop[i][s - 1];
            hand.pop[i][s] = p;
            const double group = counted(0.0 + 1.0 - counted(p / hand.kcap[i]));
            const double g = 0.0 + counted(counted(hand.r[i] * p) * group);
            hand.growth[i][s] = g;
            hand.rate[i][s] = 0.0 + g;
        }
    }
    return count;
}

double plainRounding(double value) {
    return std::nearbyint(value * 1e4) / 1e4;
}

// The model as a C programmer would write it: the plain rounding, and the values of a step
// in one row. It differs from the model's values where a product lies on a half. Its rows
// are left as the system gives them, so that its first run pays for touching them, as a
// whole program would.
struct PlainLoop {
    explicit PlainLoop(int stocks)
        : n(static_cast<std::size_t>(stocks)),
          r(n),
          kcap(n),
          pop(new double[n * (kSteps + 1)]),
          growth(new double[n * (kSteps + 1)]),
          rate(new double[n * (kSteps + 1)]) {
        for (std::size_t i = 0; i < n; ++i) {
            const int k = static_cast<int>(i) + 1;
            r[i] = std::stod("0.0" + std::to_string(1 + k % 9));
            kcap[i] = 1000 + k;
        }
    }

    void run() {
        for (std::size_t s = 0; s <= kSteps; ++s) {
            double* const popRow = &pop[s * n];
            double* const growthRow = &growth[s * n];
            double* const rateRow = &rate[s * n];
            for (std::size_t i = 0; i < n; ++i) {
                const double p = s > 0 ? rate[(s - 1) * n + i] + pop[(s - 1) * n + i] : 10;
                popRow[i] = p;
                const double group = 1.0 - plainRounding(p / kcap[i]);
                const double g = plainRounding(plainRounding(r[i] * p) * group);
                growthRow[i] = g;
                rateRow[i] = g;
            }
        }
    }

    std::size_t n;
    std::vector<double> r, kcap;
    std::unique_ptr<double[]> pop, growth, rate;
};

void loadModel(tavo::SimulationModel& model, int stocks) {
    tavo::loadModelLines(model, logisticModel(stocks, kSteps), ".");
}

tavo::RunOutcome run(tavo::SimulationModel& model, bool batches = true) {
    tavo::NoProgress progress;
    tavo::RunOptions options;
    if (!batches) options.storage.batchFrom = 0;
    return tavo::simulate(model, options, progress);
}

// The run alone, without loading the model; with the second argument 0, each formula runs
// alone instead of with the formulas of its shape.
void wholeRun(benchmark::State& state) {
    const int stocks = static_cast<int>(state.range(0));
    const bool batches = state.range(1) != 0;
    tavo::SimulationModel model;
    double evaluations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        loadModel(model, stocks);
        state.ResumeTiming();
        if (!run(model, batches).ok()) {
            state.SkipWithError("the run failed");
            break;
        }
        evaluations += evaluationsOf(model);
    }
    state.counters["evaluations/s"] = benchmark::Counter(evaluations, benchmark::Counter::kIsRate);
}

// The run and the two hand-written loops, taken in turns so that all meet the same load of
// the machine; the fastest of each in processor time, and how many times slower the run is.
void runAgainstHandLoop(benchmark::State& state) {
    const int stocks = static_cast<int>(state.range(0));
    const bool batches = state.range(1) != 0;
    tavo::SimulationModel model;
    HandLoop hand(stocks);
    PlainLoop plain(stocks);
    double fastestRun = 1e300, fastestHand = 1e300, fastestPlain = 1e300, firstPlain = 0;
    for (auto _ : state) {
        loadModel(model, stocks);
        double start = threadSeconds();
        run(model, batches);
        fastestRun = std::min(fastestRun, threadSeconds() - start);
        start = threadSeconds();
        hand.run();
        fastestHand = std::min(fastestHand, threadSeconds() - start);
        benchmark::DoNotOptimize(hand.growth.back().back());
        start = threadSeconds();
        plain.run();
        const double plainSeconds = threadSeconds() - start;
        if (firstPlain == 0) firstPlain = plainSeconds;
        fastestPlain = std::min(fastestPlain, plainSeconds);
        benchmark::DoNotOptimize(plain.growth[plain.n * kSteps]);
    }
    const tavo::SimulationModel& m = model;
    for (std::size_t i = 0; i < hand.n; ++i) {
        if (std::bit_cast<std::uint64_t>(m.statevalue[i + 1][kSteps]) !=
            std::bit_cast<std::uint64_t>(hand.pop[i][kSteps]))
            state.SkipWithError("the hand-written loop computes other values");
    }
    const double evaluations = static_cast<double>(kSteps + 1) * 2 * stocks;
    state.counters["run_evaluations/s"] = evaluations / fastestRun;
    state.counters["hand_evaluations/s"] = evaluations / fastestHand;
    state.counters["plain_evaluations/s"] = evaluations / fastestPlain;
    // The plain loop's first run, into rows it had not touched before. Rows of 1,000 stocks
    // are always fresh from the system; smaller ones may reuse memory that an earlier
    // benchmark of the program touched.
    state.counters["plain_first_evaluations/s"] = evaluations / firstPlain;
    state.counters["run/hand"] = fastestRun / fastestHand;
    state.counters["run/plain"] = fastestRun / fastestPlain;
    const SlowRoads roads = countSlowRoads(stocks);
    state.counters["slow_roads"] = roads.taken;
    state.counters["slow_road_share"] = roads.taken / roads.conversions;
}

// The two roundings alone, each value depending on the one before as in a formula's chain:
// the exact four-decimal value and the plain nearbyint(x * 1e4) / 1e4.
template <bool exact>
void rounding(benchmark::State& state) {
    std::vector<double> values(4096);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = 0.001 * static_cast<double>(i * 7919 % 100003) + 0.000123;
    double carried = 0;
    for (auto _ : state) {
        for (const double v : values) {
            const double x = v + carried * 1e-9;
            carried = exact ? written(x) : plainRounding(x);
        }
    }
    benchmark::DoNotOptimize(carried);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

}  // namespace

BENCHMARK_TEMPLATE(rounding, true);
BENCHMARK_TEMPLATE(rounding, false);
BENCHMARK(wholeRun)
    ->ArgsProduct({{10, 100, 1000}, {1, 0}})
    ->ArgNames({"stocks", "batches"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(runAgainstHandLoop)
    ->ArgsProduct({{10, 100, 1000}, {1, 0}})
    ->ArgNames({"stocks", "batches"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

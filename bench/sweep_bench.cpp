// A sweep of 1,001 runs of the 100-stock logistic model over 200 steps, its long table made
// and dropped; and the computing part of a sensitivity analysis of 1,000 runs of the same
// model. Each on one thread and on one thread per core: runs per second and the speed-up.
// "cores" is the processor time the process had per second of real time: on a machine shared
// with other work the speed-up is bounded by it, not by the jobs.
//   bench_sweep --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/logistic_model.h"
#include "engine/loader.h"
#include "engine/runs_ahead.h"
#include "session/sweep_run.h"

namespace {

constexpr int kStocks = 100;
constexpr int kSteps = 200;

// Runs per second of each benchmark's one-thread form, for the speed-up of the others.
std::map<std::string, double> oneJobRate;

tavo::SimulationModel loadedModel() {
    tavo::SimulationModel loaded;
    tavo::loadModelLines(loaded, logisticModel(kStocks, kSteps), ".");
    return loaded;
}

// Processor time of the whole process, every thread; divided by the real time it gives the
// cores the process actually had, which on a shared machine may be fewer than its jobs.
double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

unsigned jobsOf(const benchmark::State& state) {
    return state.range(0) > 0 ? static_cast<unsigned>(state.range(0))
                              : std::max(1u, std::thread::hardware_concurrency());
}

void BM_Sweep(benchmark::State& state) {
    const tavo::SimulationModel loaded = loadedModel();
    // 0, 0.001, ... 1.000: 1,001 values of the first stock's growth rate.
    tavo::ValueRange values = tavo::accumulatedValues(0, 1.0005, 0.001, tavo::kMostSweepRuns);
    const tavo::SweepGrid grid({{"r1", std::move(values.values)}});
    const tavo::SimunitTerms terms = [] {
        tavo::SimunitTerms t;
        tavo::ThuatNguCauTuVEsimunit(t, tavo::Language::English);
        return t;
    }();
    const tavo::SweepTableStyle style{terms, ".", true, {}};
    const unsigned jobs = jobsOf(state);
    std::size_t bytes = 0;
    const double cpuStart = processSeconds(), wallStart = wallSeconds();
    for (auto _ : state) {
        tavo::runSweep(loaded, grid, {0, grid.runCount()}, jobs, style,
                       [&bytes](tavo::SweepRun& run) { bytes += run.rows.size(); });
    }
    state.counters["cores"] = (processSeconds() - cpuStart) / (wallSeconds() - wallStart);
    benchmark::DoNotOptimize(bytes);
    const double runs = static_cast<double>(grid.runCount() * state.iterations());
    state.counters["jobs"] = jobs;
    state.counters["runs/s"] = benchmark::Counter(runs, benchmark::Counter::kIsRate);
    state.counters["MB/run"] = static_cast<double>(bytes) / runs / 1e6;
}

// The analysis's runs taken in order as its drawing takes them, nothing drawn.
void BM_AnalysisRuns(benchmark::State& state) {
    const tavo::SimulationModel loaded = loadedModel();
    std::vector<double> values;
    for (int i = 0; i < 1000; ++i) values.push_back(0.01 + 0.0001 * i);
    const unsigned jobs = jobsOf(state);
    double last = 0;
    const double cpuStart = processSeconds(), wallStart = wallSeconds();
    for (auto _ : state) {
        tavo::RunsAhead runs(loaded, "r1", values, jobs);
        while (std::optional<tavo::ModelRun> run = runs.next())
            last = run->model.statevalue[1].back();
    }
    state.counters["cores"] = (processSeconds() - cpuStart) / (wallSeconds() - wallStart);
    benchmark::DoNotOptimize(last);
    state.counters["jobs"] = jobs;
    state.counters["runs/s"] = benchmark::Counter(
        static_cast<double>(values.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

// The rate of the one-job sweep (the counters reach the reporter as rates already) is kept
// for the speed-up of the next.
class SpeedUp : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto rate = run.counters.find("runs/s");
            const auto jobs = run.counters.find("jobs");
            if (rate == run.counters.end() || jobs == run.counters.end()) continue;
            const double perSecond = rate->second.value;
            const std::string family = run.run_name.function_name;
            if (jobs->second.value == 1) oneJobRate[family] = perSecond;
            if (jobs->second.value > 1 && oneJobRate[family] > 0)
                std::printf("%s: speed-up with %g jobs: %.2f\n", family.c_str(), jobs->second.value,
                            perSecond / oneJobRate[family]);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

// 1: one job; 0: one per core.
BENCHMARK(BM_Sweep)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_AnalysisRuns)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SpeedUp reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

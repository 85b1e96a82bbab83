#include "session/sweep_run.h"

#include "engine/numbers.h"
#include "engine/ordered_runs.h"
#include "engine/run.h"
#include "formats/layout.h"
#include "formats/table_file.h"

namespace tavo {

std::string sweepHeader(const SimulationModel& model, const SweepGrid& grid,
                        const SweepTableStyle& style) {
    std::string header = "run";
    for (const SweepAxis& axis : grid.axes()) {
        header += ',';
        appendCsvCell(header, axis.name);
    }
    header += ",step,time";
    const ResultLayout layout(model, style.terms, style.decimalSeparator);
    RowTexts names;
    layout.rowTexts(1, names);
    for (std::size_t c = 2; c < names.size(); ++c) {
        header += ',';
        appendCsvCell(header, names.cell(c));
    }
    header += '\n';
    return header;
}

std::string sweepValueText(double value, std::string_view decimalSeparator) {
    return formatGeneral15(value, decimalSeparator);
}

SweepRun computeSweepRun(const SimulationModel& loaded, const SweepGrid& grid, std::uint64_t run,
                         const SweepTableStyle& style) {
    SweepRun result;
    result.run = run;
    result.values = grid.valuesOf(run);
    SimulationModel model = loaded;
    RunOptions options;
    for (std::size_t a = 0; a < result.values.size(); ++a)
        options.overrides.push_back({grid.axes()[a].name, result.values[a]});
    NoProgress progress;
    const RunOutcome outcome = simulate(model, options, progress);
    if (!outcome.ok()) {
        result.failure = outcome.failure.value_or(Message::LoiCongThuc);
        result.place = outcome.place;
        return result;
    }
    if (style.keepSeries) result.series = style.keepSeries(model);
    if (!style.writeRows) return result;
    std::string prefix = std::to_string(run);
    for (const double value : result.values) {
        prefix += ',';
        appendCsvCell(prefix, sweepValueText(value, style.decimalSeparator));
    }
    prefix += ',';
    const ResultLayout layout(model, style.terms, style.decimalSeparator);
    RowTexts row;
    for (std::uint32_t step = 0; step <= model.ntime; ++step) {
        layout.rowTexts(static_cast<std::int32_t>(step) + 3, row);
        result.rows += prefix;
        result.rows += std::to_string(step);
        for (std::size_t c = 1; c < row.size(); ++c) {
            result.rows += ',';
            appendCsvCell(result.rows, row.cell(c));
        }
        result.rows += '\n';
        // The first row tells about how long the others are: one allocation, not dozens.
        if (step == 0) result.rows.reserve(result.rows.size() * (model.ntime + 1) * 5 / 4);
    }
    return result;
}

void runSweep(const SimulationModel& loaded, const SweepGrid& grid, RunRange range, unsigned jobs,
              const SweepTableStyle& style, const std::function<void(SweepRun&)>& done) {
    OrderedRuns<SweepRun> runs(range.size(), jobs, [&](std::size_t k) {
        return computeSweepRun(loaded, grid, range.first + k, style);
    });
    while (std::optional<SweepRun> run = runs.next()) done(*run);
}

}  // namespace tavo

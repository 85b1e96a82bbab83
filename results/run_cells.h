#pragma once
// The cells of a run's table, formed when they are asked for from the window's own copy of
// the run's values: eight bytes per value instead of a string per cell, and untouched when
// the model is run again or released while the window stays open. The texts are those of
// the result layout (number, name and formula rows; step numbers, times and values in the
// user's decimal format).
#include <map>
#include <utility>

#include "cell_source.h"
#include "layout.h"  // the model and the terms of the core

namespace tavo::results {

class RunCells final : public CellSource {
  public:
    // The counts, fixed counts and header rows of the layout; no step has been copied yet,
    // so the rows of the steps are empty.
    RunCells(const SimulationModel& model, const SimunitTerms& terms, std::string decimalSeparator);

    // Copies the values of the next step from the model (laid out as it was given above);
    // from now on its row shows them.
    void addStep(const SimulationModel& model);
    std::int32_t stepsAdded() const { return steps_; }
    // The number, name and formula rows, which are there from the start.
    static constexpr std::int32_t kHeadRows = 3;

    void appendCell(std::string& out, std::int32_t col, std::int32_t row) const override;
    void setCell(std::int32_t col, std::int32_t row, std::string text) override;
    void moveColumn(std::int32_t from, std::int32_t to) override;

  private:
    enum class Kind : std::uint8_t { StepNumber, Time, Series, Constant };
    struct Column {
        Kind kind;
        std::uint32_t index;  // into a step's values, or into constants_
    };
    void appendValue(std::string& out, std::int32_t source, std::int32_t step) const;

    std::vector<std::string> head_;    // the number, name and formula rows, by source column
    std::string initialLabel_;         // column 0 of the first step's row
    std::vector<Column> columns_;      // by source column
    std::vector<std::int32_t> order_;  // the source column shown at each position
    std::vector<double> constants_;
    std::vector<double> values_;  // step by step, seriesCount_ values each
    std::size_t seriesCount_ = 0;
    std::int32_t steps_ = 0;
    std::string separator_;
    // Cells written over the formed texts (the header labels), by source column and row.
    std::map<std::pair<std::int32_t, std::int32_t>, std::string> written_;
    std::int32_t lastWrittenRow_ = -1;
};

}  // namespace tavo::results

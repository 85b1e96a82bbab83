#pragma once
// How a run's results are laid out in a table: one column per step number, time, state,
// rate, intermediate, constant and listed element; rows of column numbers, names,
// formulas, then the values of every step.
#include <cstdint>
#include <string>
#include <vector>

#include "model.h"
#include "table_file.h"
#include "texts.h"

namespace tavo {

class ResultLayout {
  public:
    ResultLayout(const SimulationModel& model, const SimunitTerms& terms,
                 std::string decimalSeparator);

    std::int32_t rowCount() const;
    std::int32_t colCount() const;
    // Those of a new table window (4 and 1), kept below the counts.
    std::int32_t fixedRows() const;
    std::int32_t fixedCols() const;

    // The texts of row r, one per column.
    std::vector<std::string> row(std::int32_t r) const;
    Table table() const;

  private:
    std::string value(double v) const;
    const SimulationModel& model_;
    const SimunitTerms& terms_;
    std::string separator_;
};

}  // namespace tavo

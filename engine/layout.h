#pragma once
// How a run's results are laid out in a table: one column per step number, time, state,
// rate, intermediate, constant and listed element; rows of column numbers, names,
// formulas, then the values of every step.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model.h"
#include "engine/table_file.h"
#include "engine/texts.h"

namespace tavo {

// The texts of one row in one buffer, so that a long table can be written row by row
// without a string per cell.
class RowTexts {
  public:
    std::size_t size() const { return ends_.size(); }
    std::string_view cell(std::size_t c) const {
        const std::size_t start = c == 0 ? 0 : ends_[c - 1];
        return std::string_view(text_).substr(start, ends_[c] - start);
    }
    void clear() {
        text_.clear();
        ends_.clear();
    }
    // Appends to the cell being written; endCell closes it.
    std::string& text() { return text_; }
    void endCell() { ends_.push_back(text_.size()); }
    void add(std::string_view cell) {
        text_ += cell;
        endCell();
    }

  private:
    std::string text_;
    std::vector<std::size_t> ends_;
};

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
    // The same texts into a buffer that is used again for every row.
    void rowTexts(std::int32_t r, RowTexts& out) const;
    Table table() const;

  private:
    void addValue(RowTexts& out, double v) const;
    const SimulationModel& model_;
    const SimunitTerms& terms_;
    std::string separator_;
};

// Receives a long output piece by piece.
using ByteSink = std::function<void(std::string_view bytes)>;

// The layout's table as .tbl bytes and as CSV, made row by row and handed to the sink in
// pieces of about a megabyte, without the whole table in memory: the same bytes as
// writeTable(layout.table()) and tableToCsv(layout.table()).
void writeTableRows(const ResultLayout& layout, const ByteSink& sink);
void writeCsvRows(const ResultLayout& layout, const ByteSink& sink);

}  // namespace tavo

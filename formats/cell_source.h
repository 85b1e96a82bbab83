#pragma once
// Where the cells of a table window come from. A table read from a file keeps its texts
// (TextCells); a run's table keeps a copy of the run's values and forms a cell's text when
// it is asked for (RunCells), so that a long run does not hold one string per cell. Cells
// are addressed as (column, row) of the whole table, fixed ones included.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/table_file.h"

namespace tavo {

// Moves the element at `from` to `to`; those between shift by one.
template <class Iterator>
void moveElement(Iterator first, std::ptrdiff_t from, std::ptrdiff_t to) {
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

class CellSource : public TableRows {
  public:
    CellSource(const CellSource&) = delete;
    CellSource& operator=(const CellSource&) = delete;

    std::int32_t rowCount() const { return rows_; }
    std::int32_t colCount() const { return cols_; }
    std::int32_t fixedRows() const { return fixedRows_; }
    std::int32_t fixedCols() const { return fixedCols_; }
    // The caller keeps them below the counts.
    void setFixed(std::int32_t rows, std::int32_t cols) {
        fixedRows_ = rows;
        fixedCols_ = cols;
    }

    // Appends the text of a cell to `out`: loops over many cells reuse one buffer.
    virtual void appendCell(std::string& out, std::int32_t col, std::int32_t row) const = 0;
    TableShape shape() const override { return {rows_, cols_, fixedRows_, fixedCols_}; }
    void rowTexts(std::int32_t r, RowTexts& out) const override;
    std::string cell(std::int32_t col, std::int32_t row) const {
        std::string text;
        appendCell(text, col, row);
        return text;
    }
    // The cell's text for a caller that is about to drop this source: a source that holds
    // texts gives its own up.
    virtual std::string takeCell(std::int32_t col, std::int32_t row) { return cell(col, row); }
    virtual void setCell(std::int32_t col, std::int32_t row, std::string text) = 0;
    // The whole column `from` goes to position `to`; the columns between shift by one.
    // Both are inside the table.
    virtual void moveColumn(std::int32_t from, std::int32_t to) = 0;

  protected:
    CellSource(std::int32_t rows, std::int32_t cols) : rows_(rows), cols_(cols) {}

  private:
    std::int32_t rows_;
    std::int32_t cols_;
    std::int32_t fixedRows_ = 0;
    std::int32_t fixedCols_ = 0;
};

// A table of texts, one string per cell.
class TextCells final : public CellSource {
  public:
    // Every cell empty.
    TextCells(std::int32_t rows, std::int32_t cols);
    // The texts another source shows now, counts and fixed counts included.
    explicit TextCells(const CellSource& shown);

    std::string& at(std::int32_t col, std::int32_t row) { return cells_[index(col, row)]; }
    const std::string& at(std::int32_t col, std::int32_t row) const {
        return cells_[index(col, row)];
    }

    void appendCell(std::string& out, std::int32_t col, std::int32_t row) const override {
        out += at(col, row);
    }
    std::string takeCell(std::int32_t col, std::int32_t row) override {
        return std::move(at(col, row));
    }
    void setCell(std::int32_t col, std::int32_t row, std::string text) override {
        at(col, row) = std::move(text);
    }
    void moveColumn(std::int32_t from, std::int32_t to) override;

  private:
    std::size_t index(std::int32_t col, std::int32_t row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount()) +
               static_cast<std::size_t>(col);
    }

    std::vector<std::string> cells_;  // row by row
};

}  // namespace tavo

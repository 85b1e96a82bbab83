#pragma once
// The cells of a table window. The model holds every cell, fixed ones included, through a
// cell source (texts for a table read from a file, a copy of the values for a run's
// table), and shows the view only the cells below and right of the fixed rows and columns;
// the grid's headers draw the fixed ones.
#include <QAbstractTableModel>
#include <memory>

#include "engine/table_file.h"
#include "results/cell_source.h"

namespace tavo::results {

class CellModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit CellModel(QObject* parent = nullptr);

    const CellSource& source() const { return *source_; }
    // Shows another table in place of the one held so far.
    void setSource(std::unique_ptr<CellSource> source);

    // Every cell as text: a copy, for small tables.
    Table table() const;
    std::int32_t fixedRows() const { return source_->fixedRows(); }
    std::int32_t fixedCols() const { return source_->fixedCols(); }
    std::string cell(std::int32_t col, std::int32_t row) const { return source_->cell(col, row); }

    // New counts; cells inside both the old and the new grid keep their text.
    void resize(std::int32_t rows, std::int32_t cols);
    // Fixed counts below the row and column counts.
    void setFixed(std::int32_t rows, std::int32_t cols);
    // Writes without telling the view; rowChanged tells it.
    void setCell(std::int32_t col, std::int32_t row, std::string text);
    void setRow(std::int32_t row, std::vector<std::string> cells);
    void rowChanged(std::int32_t row);
    // The whole column `from` goes to position `to`; the columns between shift by one.
    void moveColumn(std::int32_t from, std::int32_t to);
    void allChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    // The cells as texts, which whole rows are written into; a source that forms its texts
    // is turned into one first, showing the same.
    TextCells& texts();

    std::unique_ptr<CellSource> source_;
    mutable std::string text_;  // the buffer data() forms texts in
};

}  // namespace tavo::results

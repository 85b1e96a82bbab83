#pragma once
// The cells of a table window. The model holds every cell, fixed ones included, as UTF-8
// text (the form files and the run's layout use), and shows the view only the cells below
// and right of the fixed rows and columns; the grid's headers draw the fixed ones.
#include <QAbstractTableModel>

#include "table_file.h"

namespace tavo::results {

class CellModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit CellModel(QObject* parent = nullptr);

    const Table& table() const { return table_; }
    std::int32_t fixedRows() const { return table_.fixedRows; }
    std::int32_t fixedCols() const { return table_.fixedCols; }
    const std::string& cell(std::int32_t col, std::int32_t row) const {
        return table_.cell(col, row);
    }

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
    Table table_;
};

}  // namespace tavo::results

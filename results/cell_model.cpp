#include "cell_model.h"

#include <algorithm>

namespace tavo::results {

CellModel::CellModel(QObject* parent) : QAbstractTableModel(parent) {}

void CellModel::resize(std::int32_t rows, std::int32_t cols) {
    if (rows < 1 || cols < 1) throw TableFormatError();
    if (rows == table_.rowCount && cols == table_.colCount) return;
    // Everything that can fail happens before the view is told of the change.
    Table resized;
    resized.rowCount = rows;
    resized.colCount = cols;
    resized.fixedRows = std::min(table_.fixedRows, rows - 1);
    resized.fixedCols = std::min(table_.fixedCols, cols - 1);
    resized.cells.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    beginResetModel();
    for (std::int32_t r = 0; r < std::min(rows, table_.rowCount); ++r) {
        for (std::int32_t c = 0; c < std::min(cols, table_.colCount); ++c) {
            resized.cell(c, r) = std::move(table_.cell(c, r));
        }
    }
    table_ = std::move(resized);
    endResetModel();
}

void CellModel::setFixed(std::int32_t rows, std::int32_t cols) {
    if (rows < 0 || cols < 0 || rows >= table_.rowCount || cols >= table_.colCount)
        throw TableFormatError();
    if (rows == table_.fixedRows && cols == table_.fixedCols) return;
    beginResetModel();
    table_.fixedRows = rows;
    table_.fixedCols = cols;
    endResetModel();
}

void CellModel::setCell(std::int32_t col, std::int32_t row, std::string text) {
    table_.cell(col, row) = std::move(text);
}

void CellModel::setRow(std::int32_t row, std::vector<std::string> cells) {
    const auto count =
        std::min<std::size_t>(cells.size(), static_cast<std::size_t>(table_.colCount));
    for (std::size_t c = 0; c < count; ++c)
        table_.cell(static_cast<std::int32_t>(c), row) = std::move(cells[c]);
}

void CellModel::rowChanged(std::int32_t row) {
    if (row < table_.fixedRows) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        return;
    }
    const int viewRow = row - table_.fixedRows;
    if (table_.fixedCols > 0) emit headerDataChanged(Qt::Vertical, viewRow, viewRow);
    if (columnCount() > 0) emit dataChanged(index(viewRow, 0), index(viewRow, columnCount() - 1));
}

void CellModel::moveColumn(std::int32_t from, std::int32_t to) {
    if (from == to || from < 0 || to < 0 || from >= table_.colCount || to >= table_.colCount)
        return;
    for (std::int32_t r = 0; r < table_.rowCount; ++r) {
        auto first = table_.cells.begin() + static_cast<std::ptrdiff_t>(r) * table_.colCount;
        if (from < to) {
            std::rotate(first + from, first + from + 1, first + to + 1);
        } else {
            std::rotate(first + to, first + from, first + from + 1);
        }
    }
    allChanged();
}

void CellModel::allChanged() {
    // Not a reset: a reset would give every row and column back its default size.
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int CellModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.rowCount - table_.fixedRows;
}

int CellModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.colCount - table_.fixedCols;
}

QVariant CellModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return QString::fromStdString(
        table_.cell(index.column() + table_.fixedCols, index.row() + table_.fixedRows));
}

Qt::ItemFlags CellModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace tavo::results

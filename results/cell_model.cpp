#include "results/cell_model.h"

#include <algorithm>

namespace tavo::results {

CellModel::CellModel(QObject* parent)
    : QAbstractTableModel(parent), source_(std::make_unique<TextCells>(0, 0)) {}

void CellModel::setSource(std::unique_ptr<CellSource> source) {
    beginResetModel();
    source_ = std::move(source);
    endResetModel();
}

Table CellModel::table() const {
    Table t;
    t.rowCount = source_->rowCount();
    t.colCount = source_->colCount();
    t.fixedRows = source_->fixedRows();
    t.fixedCols = source_->fixedCols();
    t.cells.reserve(static_cast<std::size_t>(t.rowCount) * static_cast<std::size_t>(t.colCount));
    for (std::int32_t r = 0; r < t.rowCount; ++r) {
        for (std::int32_t c = 0; c < t.colCount; ++c) t.cells.push_back(source_->cell(c, r));
    }
    return t;
}

TextCells& CellModel::texts() {
    if (auto* texts = dynamic_cast<TextCells*>(source_.get())) return *texts;
    auto texts = std::make_unique<TextCells>(*source_);
    TextCells& kept = *texts;
    source_ = std::move(texts);
    return kept;
}

void CellModel::resize(std::int32_t rows, std::int32_t cols) {
    if (rows < 1 || cols < 1) throw TableFormatError();
    const CellSource& old = *source_;
    if (rows == old.rowCount() && cols == old.colCount()) return;
    // Everything that can fail happens before the view is told of the change.
    auto resized = std::make_unique<TextCells>(rows, cols);
    resized->setFixed(std::min(old.fixedRows(), rows - 1), std::min(old.fixedCols(), cols - 1));
    beginResetModel();
    for (std::int32_t r = 0; r < std::min(rows, old.rowCount()); ++r) {
        for (std::int32_t c = 0; c < std::min(cols, old.colCount()); ++c)
            resized->at(c, r) = source_->takeCell(c, r);
    }
    source_ = std::move(resized);
    endResetModel();
}

void CellModel::setFixed(std::int32_t rows, std::int32_t cols) {
    if (rows < 0 || cols < 0 || rows >= source_->rowCount() || cols >= source_->colCount())
        throw TableFormatError();
    if (rows == fixedRows() && cols == fixedCols()) return;
    beginResetModel();
    source_->setFixed(rows, cols);
    endResetModel();
}

void CellModel::setCell(std::int32_t col, std::int32_t row, std::string text) {
    source_->setCell(col, row, std::move(text));
}

void CellModel::setRow(std::int32_t row, std::vector<std::string> cells) {
    TextCells& target = texts();
    const auto count =
        std::min<std::size_t>(cells.size(), static_cast<std::size_t>(target.colCount()));
    for (std::size_t c = 0; c < count; ++c)
        target.at(static_cast<std::int32_t>(c), row) = std::move(cells[c]);
}

void CellModel::rowChanged(std::int32_t row) {
    if (row < fixedRows()) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        return;
    }
    const int viewRow = row - fixedRows();
    if (fixedCols() > 0) emit headerDataChanged(Qt::Vertical, viewRow, viewRow);
    if (columnCount() > 0) emit dataChanged(index(viewRow, 0), index(viewRow, columnCount() - 1));
}

void CellModel::moveColumn(std::int32_t from, std::int32_t to) {
    if (from == to || from < 0 || to < 0 || from >= source_->colCount() ||
        to >= source_->colCount())
        return;
    source_->moveColumn(from, to);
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
    return parent.isValid() ? 0 : source_->rowCount() - fixedRows();
}

int CellModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : source_->colCount() - fixedCols();
}

QVariant CellModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    text_.clear();
    source_->appendCell(text_, index.column() + fixedCols(), index.row() + fixedRows());
    return QString::fromStdString(text_);
}

Qt::ItemFlags CellModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace tavo::results

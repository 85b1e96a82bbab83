#pragma once
// The listed element's grid: a fixed row of column numbers, a fixed column of row labels
// ("Thời gian" and the variable name) and two editable rows, times and values. The fixed
// row and column are the view's headers, so they stay in place while the points scroll.
// Cells are addressed as (column, row) with the fixed ones counted, as the system does.
#include <QAbstractTableModel>
#include <QPoint>
#include <QTableView>

#include "editors/point_columns.h"

namespace tavo::editors {

class PointGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    const PointColumns& columns() const { return columns_; }
    void setColumns(PointColumns columns);
    void setValueRowLabel(const QString& label);
    const QString& valueRowLabel() const { return valueRowLabel_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    PointColumns columns_;
    QString valueRowLabel_;
};

class PointGrid : public QTableView {
    Q_OBJECT
  public:
    explicit PointGrid(QWidget* parent = nullptr);

    PointGridModel& grid() { return model_; }
    const PointGridModel& grid() const { return model_; }
    int ColCount() const { return model_.columns().colCount(); }
    // The text of any cell, the fixed ones included.
    QString cell(int col, int row) const;
    // Replaces the points, keeping the current cell where it still exists.
    void setColumns(PointColumns columns);
    // The left column and top row of the selected range (the current cell when nothing is
    // selected; the first point's time when there is no current cell either).
    QPoint selectionTopLeft() const;
    void selectCell(int col, int row);

  signals:
    // A character key is about to change a cell.
    void characterKey();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The corner cell: shows "0" and ignores the mouse.
    bool cornerEvent(QEvent* event);

    PointGridModel model_;
    QWidget* corner_ = nullptr;
};

}  // namespace tavo::editors

#pragma once
// The two editable rows of the listed element's grid and the column commands on them.
// Index j is grid column j; column 0 holds the row labels, which live elsewhere, so
// entry 0 is carried along unused. Grid columns 1 to count are the points.
#include <QString>
#include <vector>

namespace tavo::editors {

// The count (number of points) runs from 1 to this.
inline constexpr int kMaxPoints = 100000;

struct PointColumns {
    std::vector<QString> times;   // row 1
    std::vector<QString> values;  // row 2

    // One empty point.
    PointColumns() : times(2), values(2) {}

    int colCount() const { return static_cast<int>(times.size()); }
    int count() const { return colCount() - 1; }
    // Columns that go lose their texts; columns that come are empty.
    void setColCount(int columns);
    bool hasColumn(int col) const { return col >= 1 && col < colCount(); }
    // Row 1 or 2 of a column; empty outside the grid.
    QString text(int col, int row) const;
    void setText(int col, int row, const QString& text);

    bool operator==(const PointColumns&) const = default;
};

// Puts `amount` empty columns right after column `after` (0: before the first point;
// at or beyond the count: at the end). The count never grows past kMaxPoints, so a
// larger amount inserts only what fits. Returns the number of columns inserted.
int insertColumns(PointColumns& grid, int amount, int after);

// Deletes up to `amount` columns from column `from`. From the last column only that one
// goes; from beyond it nothing changes (false). At least one column always stays: deleting
// all of them keeps the first point's texts.
bool deleteColumns(PointColumns& grid, int amount, int from);

// The clipboard form of columns first .. first + amount - 1: their times joined by TAB,
// CR and one blank, their values joined by TAB. Columns outside the grid give empty texts.
QString columnsText(const PointColumns& grid, int first, int amount);
// Every point in that form.
QString allColumnsText(const PointColumns& grid);

}  // namespace tavo::editors

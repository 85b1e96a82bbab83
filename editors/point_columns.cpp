/*
 * Edits the two parallel text rows of the grid, whose sizes must stay equal. Because entry 0 is
 * the label column, n points take n + 1 entries.
 */
#include "editors/point_columns.h"

#include <algorithm>

namespace tavo::editors {

void PointColumns::setColCount(int columns) {
    // Two entries are the least: the label column and one point.
    const auto size = static_cast<std::size_t>(std::max(columns, 2));
    times.resize(size);
    values.resize(size);
}

QString PointColumns::text(int col, int row) const {
    if (!hasColumn(col)) return {};
    return row == 1 ? times[col] : values[col];
}

void PointColumns::setText(int col, int row, const QString& text) {
    if (!hasColumn(col)) return;
    (row == 1 ? times[col] : values[col]) = text;
}

int insertColumns(PointColumns& grid, int amount, int after) {
    const int n = grid.count();
    const int k = std::min(amount, kMaxPoints - n);
    if (k <= 0) return 0;
    grid.setColCount(n + k + 1);
    // Runs from the right so that no text is overwritten before it has moved. With n = 5, k = 2
    // and after = 3, column 5 goes to 7 and 4 to 6, leaving 4 and 5 empty.
    for (int c = n; c >= std::max(after, 0) + 1; --c) {
        grid.times[c + k] = std::move(grid.times[c]);
        grid.values[c + k] = std::move(grid.values[c]);
        grid.times[c].clear();
        grid.values[c].clear();
    }
    return k;
}

bool deleteColumns(PointColumns& grid, int amount, int from) {
    const int n = grid.count();
    if (amount <= 0 || from < 1 || from > n) return false;
    if (from == n) {
        grid.setColCount(n);
        return true;
    }
    const int m = std::min(amount, n - from + 1);
    for (int c = from + m; c <= n; ++c) {
        grid.times[c - m] = std::move(grid.times[c]);
        grid.values[c - m] = std::move(grid.values[c]);
    }
    // With n = 5, from = 2 and m = 2, columns 4 and 5 have moved to 2 and 3, and three points
    // remain.
    grid.setColCount(n - m + 1);
    return true;
}

QString columnsText(const PointColumns& grid, int first, int amount) {
    QString times;
    QString values;
    for (int c = first; c < first + amount; ++c) {
        if (c > first) {
            times += QLatin1Char('\t');
            values += QLatin1Char('\t');
        }
        times += grid.text(c, 1);
        values += grid.text(c, 2);
    }
    return times + QStringLiteral("\r ") + values;
}

QString allColumnsText(const PointColumns& grid) {
    return columnsText(grid, 1, grid.count());
}

}  // namespace tavo::editors

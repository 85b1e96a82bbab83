#pragma once
// Grids written as (time, value) pairs of plain strings, so that a failure prints them.
#include <QString>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "editors/listed_points.h"
#include "editors/point_columns.h"

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace tavo::editors {
inline void PrintTo(const ListedPoints& points, std::ostream* os) {
    for (std::size_t i = 0; i < points.times.size() && i < points.values.size(); ++i)
        *os << "(" << points.times[i] << ", " << points.values[i] << ") ";
}
}  // namespace tavo::editors

using Pairs = std::vector<std::pair<std::string, std::string>>;

inline tavo::editors::PointColumns gridOf(const Pairs& pairs) {
    tavo::editors::PointColumns grid;
    grid.setColCount(static_cast<int>(pairs.size()) + 1);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        grid.times[i + 1] = QString::fromStdString(pairs[i].first);
        grid.values[i + 1] = QString::fromStdString(pairs[i].second);
    }
    return grid;
}

inline Pairs pairsOf(const tavo::editors::PointColumns& grid) {
    Pairs pairs;
    for (int c = 1; c < grid.colCount(); ++c)
        pairs.emplace_back(grid.times[c].toStdString(), grid.values[c].toStdString());
    return pairs;
}

// Points 1..n as ("t1", "v1"), ("t2", "v2"), ...
inline Pairs numbered(int n) {
    Pairs pairs;
    for (int i = 1; i <= n; ++i)
        pairs.emplace_back("t" + std::to_string(i), "v" + std::to_string(i));
    return pairs;
}

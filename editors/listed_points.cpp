/*
 * Converts a listed element's points between numbers and cell texts, and its switches between
 * flags and text. columnsFromPoints and pointsFromColumns mirror each other and need the same
 * decimal separator.
 */
#include "editors/listed_points.h"

#include <algorithm>

#include "engine/numbers.h"

namespace tavo::editors {

QString pointText(double value, const std::string& decimalSeparator) {
    return QString::fromStdString(formatGeneral15(value, decimalSeparator));
}

std::optional<double> readPointText(const QString& text, const std::string& decimalSeparator) {
    return parseUserDecimal(text.toStdString(), decimalSeparator);
}

PointColumns columnsFromPoints(const ListedPoints& points, const std::string& decimalSeparator) {
    // Lists of unequal length are cut to the shorter. Entry 0 belongs to the labels, so three
    // points need four columns and point i lands in column i + 1.
    const std::size_t n = std::min(points.times.size(), points.values.size());
    PointColumns grid;
    grid.setColCount(static_cast<int>(n) + 1);
    for (std::size_t i = 0; i < n; ++i) {
        grid.times[i + 1] = pointText(points.times[i], decimalSeparator);
        grid.values[i + 1] = pointText(points.values[i], decimalSeparator);
    }
    return grid;
}

ListedPoints pointsFromColumns(const PointColumns& grid, const std::string& decimalSeparator) {
    ListedPoints points;
    for (int c = 1; c < grid.colCount(); ++c) {
        const auto time = readPointText(grid.times[c], decimalSeparator);
        const auto value = readPointText(grid.values[c], decimalSeparator);
        // A half-filled column is dropped whole, which keeps times and values paired by index.
        if (!time || !value) continue;
        points.times.push_back(*time);
        points.values.push_back(*value);
    }
    if (points.times.empty()) return {{0.0}, {0.0}};
    return points;
}

std::array<bool, 3> switchesFromLFCalc(const QString& lfcalc, int count) {
    std::array<bool, 3> switches{};
    if (!switchesAllowed(count)) return switches;
    // A missing character counts as off: "+-" gives on, off, off.
    for (int i = 0; i < 3; ++i) switches[i] = i < lfcalc.size() && lfcalc[i] == u'+';
    return switches;
}

QString lfcalcFromSwitches(const std::array<bool, 3>& switches) {
    QString text;
    for (bool on : switches) text += on ? u'+' : u'-';
    return text;
}

}  // namespace tavo::editors

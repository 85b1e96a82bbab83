#pragma once
// Points of a listed element as grid texts in the user's number format, and the three
// switches as the element's LFCalc text.
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editors/point_columns.h"

namespace tavo::editors {

// The shortest text of up to 15 significant digits, with the user's decimal separator.
QString pointText(double value, const std::string& decimalSeparator);
// A whole cell text as a number in the user's format.
std::optional<double> readPointText(const QString& text, const std::string& decimalSeparator);

struct ListedPoints {
    std::vector<double> times;
    std::vector<double> values;
    bool operator==(const ListedPoints&) const = default;
};

// One column per point (at least one column, empty when there is no point).
PointColumns columnsFromPoints(const ListedPoints& points, const std::string& decimalSeparator);
// The columns whose two cells both read as numbers, in column order, neither sorted nor
// checked; the single point (0, 0) when none does.
ListedPoints pointsFromColumns(const PointColumns& grid, const std::string& decimalSeparator);

// With a single point none of the three switches can be on.
inline bool switchesAllowed(int count) {
    return count != 1;
}
// The switches before, within and after the listed time period, each on when its
// character of LFCalc is "+".
std::array<bool, 3> switchesFromLFCalc(const QString& lfcalc, int count);
// "+" for a switch that is on, "-" for one that is off.
QString lfcalcFromSwitches(const std::array<bool, 3>& switches);

}  // namespace tavo::editors

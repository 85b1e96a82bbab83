#include "layout.h"

#include <algorithm>

#include "numbers.h"

namespace tavo {

ResultLayout::ResultLayout(const SimulationModel& model, const SimunitTerms& terms,
                           std::string decimalSeparator)
    : model_(model), terms_(terms), separator_(std::move(decimalSeparator)) {}

std::int32_t ResultLayout::rowCount() const {
    return static_cast<std::int32_t>(model_.ntime) + 4;
}

std::int32_t ResultLayout::colCount() const {
    return 2 * model_.ns + model_.nv + model_.np + model_.nLF + 2;
}

std::int32_t ResultLayout::fixedRows() const {
    return std::min(4, rowCount() - 1);
}
std::int32_t ResultLayout::fixedCols() const {
    return std::min(1, colCount() - 1);
}

std::string ResultLayout::value(double v) const {
    return formatGeneral7(v, separator_);
}

std::vector<std::string> ResultLayout::row(std::int32_t r) const {
    const SimulationModel& m = model_;
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(colCount()));
    if (r == 0) {
        for (std::int32_t c = 0; c < colCount(); ++c) cells.push_back(std::to_string(c));
        return cells;
    }
    if (r == 1 || r == 2) {
        const bool names = r == 1;
        cells.push_back(names ? terms_.cells01BuocTinhToan : terms_.cells02BieuThuc);
        cells.push_back(names ? terms_.cells11ThoiGian : formatGeneral15(m.starttime, separator_));
        for (std::size_t k = 1; k <= m.ns; ++k) {
            cells.push_back(names ? m.statename[k] : m.stateex[k]);
            cells.push_back(names ? m.ratename[k] : m.rateex[k]);
        }
        for (std::size_t k = 1; k <= m.nv; ++k)
            cells.push_back(names ? m.varparamname[k] : m.varparamex[k]);
        for (std::size_t k = 1; k <= m.np; ++k)
            cells.push_back(names ? m.paramname[k] : m.paramex[k]);
        for (std::size_t k = 1; k <= m.nLF; ++k) cells.push_back(names ? m.LFName[k] : m.LFex[k]);
        return cells;
    }
    const auto i = static_cast<std::size_t>(r - 3);
    cells.push_back(i == 0 ? terms_.cells03GiaTriBanDau : std::to_string(i));
    cells.push_back(formatGeneral15(m.time[i], separator_));
    for (std::size_t k = 1; k <= m.ns; ++k) {
        cells.push_back(value(m.statevalue[k][i]));
        cells.push_back(value(m.ratevalue[k][i]));
    }
    for (std::size_t k = 1; k <= m.nv; ++k) cells.push_back(value(m.varparamvalue[k][i]));
    for (std::size_t k = 1; k <= m.np; ++k) cells.push_back(value(m.paramvalue[k]));
    for (std::size_t k = 1; k <= m.nLF; ++k) cells.push_back(value(m.LFValue[k][i]));
    return cells;
}

Table ResultLayout::table() const {
    Table t;
    t.rowCount = rowCount();
    t.colCount = colCount();
    t.fixedRows = fixedRows();
    t.fixedCols = fixedCols();
    t.cells.reserve(static_cast<std::size_t>(t.rowCount) * static_cast<std::size_t>(t.colCount));
    for (std::int32_t r = 0; r < t.rowCount; ++r) {
        for (std::string& cell : row(r)) t.cells.push_back(std::move(cell));
    }
    return t;
}

}  // namespace tavo

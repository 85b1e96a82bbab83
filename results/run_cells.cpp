#include "run_cells.h"

#include <algorithm>
#include <charconv>

#include "fast_numbers.h"
#include "layout.h"

namespace tavo::results {

RunCells::RunCells(const SimulationModel& model, const SimunitTerms& terms,
                   std::string decimalSeparator)
    : CellSource(static_cast<std::int32_t>(model.ntime) + 4,
                 2 * model.ns + model.nv + model.np + model.nLF + 2),
      initialLabel_(terms.cells03GiaTriBanDau),
      separator_(std::move(decimalSeparator)) {
    const ResultLayout layout(model, terms, separator_);
    setFixed(layout.fixedRows(), layout.fixedCols());
    RowTexts texts;
    for (std::int32_t r = 0; r < kHeadRows; ++r) {
        layout.rowTexts(r, texts);
        for (std::size_t c = 0; c < texts.size(); ++c) head_.emplace_back(texts.cell(c));
    }
    const auto series = [this] {
        return Column{Kind::Series, static_cast<std::uint32_t>(seriesCount_++)};
    };
    columns_.push_back({Kind::StepNumber, 0});
    columns_.push_back({Kind::Time, static_cast<std::uint32_t>(seriesCount_++)});
    for (std::size_t k = 1; k <= 2u * model.ns; ++k) columns_.push_back(series());
    for (std::size_t k = 1; k <= model.nv; ++k) columns_.push_back(series());
    for (std::size_t k = 1; k <= model.np; ++k) {
        columns_.push_back({Kind::Constant, static_cast<std::uint32_t>(constants_.size())});
        constants_.push_back(model.paramvalue[k]);
    }
    for (std::size_t k = 1; k <= model.nLF; ++k) columns_.push_back(series());
    order_.resize(columns_.size());
    for (std::size_t c = 0; c < order_.size(); ++c) order_[c] = static_cast<std::int32_t>(c);
    values_.reserve(seriesCount_ * (static_cast<std::size_t>(model.ntime) + 1));
}

void RunCells::addStep(const SimulationModel& m) {
    const auto i = static_cast<std::size_t>(steps_);
    values_.push_back(m.time[i]);
    for (std::size_t k = 1; k <= m.ns; ++k) {
        values_.push_back(m.statevalue[k][i]);
        values_.push_back(m.ratevalue[k][i]);
    }
    for (std::size_t k = 1; k <= m.nv; ++k) values_.push_back(m.varparamvalue[k][i]);
    for (std::size_t k = 1; k <= m.nLF; ++k) values_.push_back(m.LFValue[k][i]);
    ++steps_;
}

void RunCells::appendCell(std::string& out, std::int32_t col, std::int32_t row) const {
    const std::int32_t source = order_[static_cast<std::size_t>(col)];
    if (row <= lastWrittenRow_) {
        const auto written = written_.find({source, row});
        if (written != written_.end()) {
            out += written->second;
            return;
        }
    }
    if (row < kHeadRows) {
        out += head_[static_cast<std::size_t>(row) * columns_.size() +
                     static_cast<std::size_t>(source)];
        return;
    }
    const std::int32_t step = row - kHeadRows;
    if (step < steps_) appendValue(out, source, step);
}

void RunCells::appendValue(std::string& out, std::int32_t source, std::int32_t step) const {
    const Column column = columns_[static_cast<std::size_t>(source)];
    const double* values = values_.data() + static_cast<std::size_t>(step) * seriesCount_;
    switch (column.kind) {
        case Kind::StepNumber:
            if (step == 0) {
                out += initialLabel_;
            } else {
                char digits[16];
                out.append(digits, std::to_chars(digits, digits + sizeof digits, step).ptr);
            }
            return;
        case Kind::Time:
            appendGeneral15(out, values[column.index], separator_);
            return;
        case Kind::Series:
            appendGeneral7(out, values[column.index], separator_);
            return;
        case Kind::Constant:
            appendGeneral7(out, constants_[column.index], separator_);
            return;
    }
}

void RunCells::setCell(std::int32_t col, std::int32_t row, std::string text) {
    written_[{order_[static_cast<std::size_t>(col)], row}] = std::move(text);
    lastWrittenRow_ = std::max(lastWrittenRow_, row);
}

void RunCells::moveColumn(std::int32_t from, std::int32_t to) {
    moveElement(order_.begin(), from, to);
}

}  // namespace tavo::results

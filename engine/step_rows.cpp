#include "engine/step_rows.h"

#include <algorithm>
#include <utility>

namespace tavo {

namespace {

constexpr std::size_t kRowBytes = 256 * 1024;
constexpr std::size_t kMostBlockSteps = 256;

}  // namespace

StepRows::StepRows(std::vector<double*> arrays, std::size_t blockSteps)
    : arrays_(std::move(arrays)),
      width_(arrays_.size()),
      blockSteps_(std::max<std::size_t>(blockSteps, 1)),
      rows_((blockSteps_ + 1) * width_) {}

std::size_t StepRows::blockStepsFor(std::size_t width) {
    return std::clamp<std::size_t>(kRowBytes / (sizeof(double) * std::max<std::size_t>(width, 1)),
                                   1, kMostBlockSteps);
}

void StepRows::start(std::size_t step) {
    first_ = step_ = step;
    double* before = rows_.data();
    for (std::size_t c = 0; c < width_; ++c) before[c] = arrays_[c][step - 1];
}

void StepRows::next() {
    ++step_;
    const std::size_t complete = step_ - first_;
    if (complete < blockSteps_) return;
    writeRows(complete);
    std::copy_n(rows_.data() + complete * width_, width_, rows_.data());
    first_ = step_;
}

void StepRows::write(std::span<const std::uint32_t> currentColumns) {
    writeRows(step_ - first_);
    const double* row = current();
    for (const std::uint32_t c : currentColumns) arrays_[c][step_] = row[c];
}

void StepRows::writeRows(std::size_t count) {
    const double* const firstRow = rows_.data() + width_;
    for (std::size_t c = 0; c < width_; ++c) {
        double* const out = arrays_[c] + first_;
        const double* in = firstRow + c;
        for (std::size_t i = 0; i < count; ++i, in += width_) out[i] = *in;
    }
}

}  // namespace tavo

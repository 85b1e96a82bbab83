#include "engine/step_rows.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavo {

namespace {

constexpr std::size_t kRowBytes = 256 * 1024;
constexpr std::size_t kMostBlockSteps = 256;
// Steps whose values fill one cache line of an array.
constexpr std::size_t kLineSteps = 64 / sizeof(double);

// Writes count values, `stride` apart from `in`, to out. Whole cache lines go past the cache:
// nothing reads them again during the run, and an array written line by line need not be
// read in first.
void writeColumn(double* out, const double* in, std::size_t stride, std::size_t count) {
#if defined(__SSE2__)
    if (reinterpret_cast<std::uintptr_t>(out) % 64 == 0 && count % kLineSteps == 0) {
        for (std::size_t i = 0; i < count; i += 2, in += 2 * stride)
            _mm_stream_pd(out + i, _mm_set_pd(in[stride], in[0]));
        return;
    }
#endif
    for (std::size_t i = 0; i < count; ++i, in += stride) out[i] = *in;
}

#if defined(__SSE2__)
// Writes two neighbouring columns at once, two steps at a time: the two values of a step lie
// side by side in its row, and the two steps of one column are interleaved out of them.
void writeColumnPair(double* out0, double* out1, const double* in, std::size_t stride,
                     std::size_t count) {
    const auto wholeLines = [count](const double* out) {
        return reinterpret_cast<std::uintptr_t>(out) % 64 == 0 && count % kLineSteps == 0;
    };
    if (wholeLines(out0) && wholeLines(out1)) {
        for (std::size_t i = 0; i < count; i += 2, in += 2 * stride) {
            const __m128d step0 = _mm_loadu_pd(in), step1 = _mm_loadu_pd(in + stride);
            _mm_stream_pd(out0 + i, _mm_unpacklo_pd(step0, step1));
            _mm_stream_pd(out1 + i, _mm_unpackhi_pd(step0, step1));
        }
        return;
    }
    std::size_t i = 0;
    for (; i + 1 < count; i += 2, in += 2 * stride) {
        const __m128d step0 = _mm_loadu_pd(in), step1 = _mm_loadu_pd(in + stride);
        _mm_storeu_pd(out0 + i, _mm_unpacklo_pd(step0, step1));
        _mm_storeu_pd(out1 + i, _mm_unpackhi_pd(step0, step1));
    }
    if (i < count) {
        out0[i] = in[0];
        out1[i] = in[1];
    }
}
#endif

}  // namespace

StepRows::StepRows(std::vector<double*> arrays, std::size_t blockSteps)
    : arrays_(std::move(arrays)),
      width_(arrays_.size()),
      blockSteps_(std::max<std::size_t>(blockSteps, 1)),
      rows_((blockSteps_ + 1) * width_) {}

std::size_t StepRows::blockStepsFor(std::size_t width) {
    const std::size_t steps =
        std::clamp<std::size_t>(kRowBytes / (sizeof(double) * std::max<std::size_t>(width, 1)),
                                kLineSteps, kMostBlockSteps);
    return steps / kLineSteps * kLineSteps;
}

// Blocks end at multiples of their length, so that they fill whole cache lines.
std::size_t StepRows::blockEndAfter(std::size_t step) const {
    return (step / blockSteps_ + 1) * blockSteps_;
}

void StepRows::start(std::size_t step) {
    first_ = step_ = step;
    blockEnd_ = blockEndAfter(step);
    double* before = rows_.data();
    for (std::size_t c = 0; c < width_; ++c) before[c] = arrays_[c][step - 1];
}

void StepRows::next() {
    ++step_;
    if (step_ != blockEnd_) return;
    const std::size_t complete = step_ - first_;
    writeRows(complete);
    std::copy_n(rows_.data() + complete * width_, width_, rows_.data());
    first_ = step_;
    blockEnd_ = blockEndAfter(step_);
}

void StepRows::write(std::span<const std::uint32_t> currentColumns) {
    writeRows(step_ - first_);
    const double* row = current();
    for (const std::uint32_t c : currentColumns) arrays_[c][step_] = row[c];
}

void StepRows::writeRows(std::size_t count) {
    const double* const firstRow = rows_.data() + width_;
    std::size_t c = 0;
#if defined(__SSE2__)
    for (; c + 1 < width_; c += 2) {
        writeColumnPair(arrays_[c] + first_, arrays_[c + 1] + first_, firstRow + c, width_, count);
    }
#endif
    for (; c < width_; ++c) writeColumn(arrays_[c] + first_, firstRow + c, width_, count);
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

}  // namespace tavo

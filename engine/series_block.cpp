#include "engine/series_block.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tavo {

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kLine = 64;

std::size_t roundUp(std::size_t value, std::size_t to) {
    return (value + to - 1) / to * to;
}

}  // namespace

SeriesBlock::SeriesBlock(std::size_t pieces, std::size_t pieceBytes)
    : stride_(roundUp(pieceBytes, kLine)), pieceBytes_(pieceBytes), pieces_(pieces) {
    if (pieces == 0 || pieceBytes == 0 || stride_ > SIZE_MAX / pieces - kLargePage) {
        pieces_ = 0;
        return;
    }
    const std::size_t bytes = roundUp(stride_ * pieces, kLargePage);
#if defined(__linux__)
    // One large page more than asked, so that the block can start on a large page.
    mappedBytes_ = bytes + kLargePage;
    void* mapped =
        mmap(nullptr, mappedBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        mappedBytes_ = 0;
        throw std::bad_alloc();
    }
    mapped_ = static_cast<std::byte*>(mapped);
    const auto at = reinterpret_cast<std::uintptr_t>(mapped_);
    first_ = mapped_ + (roundUp(at, kLargePage) - at);
    madvise(first_, bytes, MADV_HUGEPAGE);
#else
    mappedBytes_ = bytes;
    mapped_ = static_cast<std::byte*>(::operator new (bytes, std::align_val_t{kLargePage}));
    first_ = mapped_;
#endif
}

SeriesBlock::~SeriesBlock() {
    if (mapped_ == nullptr) return;
#if defined(__linux__)
    munmap(mapped_, mappedBytes_);
#else
    ::operator delete (mapped_, std::align_val_t{kLargePage});
#endif
}

void* SeriesBlock::take(std::size_t bytes) noexcept {
    if (bytes != pieceBytes_) return nullptr;
    std::size_t piece = given_.load(std::memory_order_relaxed);
    do {
        if (piece >= pieces_) return nullptr;
    } while (!given_.compare_exchange_weak(piece, piece + 1, std::memory_order_relaxed));
    return first_ + piece * stride_;
}

bool SeriesBlock::holds(const void* p) const noexcept {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    const auto first = reinterpret_cast<std::uintptr_t>(first_);
    return pieces_ > 0 && at >= first && at < first + stride_ * pieces_;
}

}  // namespace tavo

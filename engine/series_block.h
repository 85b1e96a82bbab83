#pragma once
// Memory for the series of a run. A long run of a large model keeps hundreds of megabytes of
// values; taken one small allocation per series, most of the run went to the system faulting
// in and zeroing small pages one at a time. A SeriesBlock takes the memory of every series of
// one kind at once and asks the system to back it with large pages.
#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace tavo {

class SeriesBlock {
  public:
    // Room for `pieces` series of `pieceBytes` bytes each.
    SeriesBlock(std::size_t pieces, std::size_t pieceBytes);
    ~SeriesBlock();
    SeriesBlock(const SeriesBlock&) = delete;
    SeriesBlock& operator=(const SeriesBlock&) = delete;

    // The next free piece when `bytes` is the size of a piece, or nullptr: a vector that
    // grows past its piece, or asks once every piece is given, takes ordinary memory.
    void* take(std::size_t bytes) noexcept;
    bool holds(const void* p) const noexcept;

    // Below this a model's series are small enough for ordinary allocation.
    static constexpr std::size_t kLeastBytes = std::size_t{2} << 20;

  private:
    std::byte* mapped_ = nullptr;
    std::size_t mappedBytes_ = 0;
    std::byte* first_ = nullptr;
    std::size_t stride_ = 0, pieceBytes_ = 0, pieces_ = 0;
    std::atomic<std::size_t> given_{0};
};

// A vector's allocator that takes its memory from a SeriesBlock when it has one, and from the
// ordinary heap otherwise. A copy of a vector is ordinary: only the vectors a block was made
// for live in it, and the block lives as long as the last of them.
template <class T>
class SeriesAllocator {
  public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    SeriesAllocator() noexcept = default;
    explicit SeriesAllocator(std::shared_ptr<SeriesBlock> block) noexcept
        : block_(std::move(block)) {}
    template <class U>
    SeriesAllocator(const SeriesAllocator<U>& other) noexcept : block_(other.block()) {}

    T* allocate(std::size_t n) {
        if (block_) {
            if (void* p = block_->take(n * sizeof(T))) return static_cast<T*>(p);
        }
        return std::allocator<T>{}.allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (block_ && block_->holds(p)) return;
        std::allocator<T>{}.deallocate(p, n);
    }

    SeriesAllocator select_on_container_copy_construction() const noexcept { return {}; }

    const std::shared_ptr<SeriesBlock>& block() const noexcept { return block_; }

    template <class U>
    bool operator==(const SeriesAllocator<U>& other) const noexcept {
        return block_ == other.block();
    }

  private:
    std::shared_ptr<SeriesBlock> block_;
};

}  // namespace tavo

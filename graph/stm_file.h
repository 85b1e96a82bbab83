#pragma once
// The graph file (.stm): a tagged value stream without header or end marker whose first
// value names the kind.
//   time:  "time", K - 1, N, then per series its name and its N + 1 values, then V, H.
//   phase: "phase", NY, the Y name, Y[1..NY], NX, the X name, X[1..NX], then V, H.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "engine/stream.h"
#include "graph/graph_data.h"

namespace tavo::graph {

// The offsets a picture may have: the range of the main window's size spin edits, whose
// product they also keep within a limit. The spin edits bring a value to the limit by
// rounding, which may pass it by half the partner's value, so that much is allowed too.
inline constexpr std::int32_t kLeastOffset = -200;
inline constexpr std::int32_t kGreatestOffset = 10000;
inline constexpr std::int64_t kOffsetProductLimit = 2'000'000;
bool offsetsAllowed(std::int32_t v, std::int32_t h);

// Called before every number, so that a window can let its events run.
using ValueCallback = std::function<void()>;

// Nothing when the data hold no graph that a file can carry: another kind, a time graph
// without series or with series of different lengths, a phase series without element 0.
std::optional<Bytes> writeStm(const GraphData& data, const ValueCallback& beforeValue = {});

enum class StmOutcome {
    Read,
    Broken,       // the stream fails, or a count does not fit the bytes present
    UnknownKind,  // the first value is a text other than "time" and "phase"
    BadOffsets,   // offsets no spin edit could have held
};

struct StmReadResult {
    StmOutcome outcome = StmOutcome::Broken;
    GraphData data;            // filled only when read
    std::size_t failedAt = 0;  // where the value that was refused begins
};

// Everything or nothing: a failure leaves no half-read data behind.
StmReadResult readStm(std::span<const std::uint8_t> bytes, const ValueCallback& beforeValue = {});

}  // namespace tavo::graph

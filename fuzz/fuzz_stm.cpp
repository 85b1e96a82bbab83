// Any bytes as a .stm graph file; what reads must write back to bytes that read the same.
#include <cstddef>
#include <cstdint>

#include "graph/stm_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tavo::graph::StmReadResult first = tavo::graph::readStm(std::span(data, size));
    if (first.outcome != tavo::graph::StmOutcome::Read) return 0;
    const std::optional<tavo::Bytes> written = tavo::graph::writeStm(first.data);
    if (!written) return 0;
    const tavo::graph::StmReadResult second = tavo::graph::readStm(*written);
    if (second.outcome != tavo::graph::StmOutcome::Read ||
        tavo::graph::writeStm(second.data) != written)
        __builtin_trap();
    return 0;
}

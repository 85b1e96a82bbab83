// Any bytes as a .stm graph file; what reads must write back to bytes that read the same.
#include <cstddef>
#include <cstdint>

#include "formats/stm_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tavo::StmReadResult first = tavo::readStm(std::span(data, size));
    if (first.outcome != tavo::StmOutcome::Read) return 0;
    const std::optional<tavo::Bytes> written = tavo::writeStm(first.data);
    if (!written) return 0;
    const tavo::StmReadResult second = tavo::readStm(*written);
    if (second.outcome != tavo::StmOutcome::Read || tavo::writeStm(second.data) != written)
        __builtin_trap();
    return 0;
}

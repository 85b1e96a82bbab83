// Any bytes read as a sequence of values of any simple form.
#include <cstddef>
#include <cstdint>

#include "engine/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavo::TReader reader(std::span(data, size));
    try {
        while (!reader.atEnd()) reader.ReadVariant();
    } catch (const tavo::EReadError&) {
    }
    return 0;
}

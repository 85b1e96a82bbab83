// Any bytes as a .ptm model: the load and a run end in a message or in results.
#include <cstddef>
#include <cstdint>

#include "loader.h"
#include "run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavo::Engine engine;
    tavo::SilentHost host;
    engine.host = &host;
    tavo::loadtextmodel(engine, std::span(data, size));
    if (!engine.flags.exitRUN && engine.model.ntime <= 1000) tavo::tinhtoanmohinh(engine);
    return 0;
}

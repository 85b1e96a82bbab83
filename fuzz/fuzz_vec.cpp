// Any bytes as a .vec diagram file. An accepted file must write and read back to the same
// bytes, and its connections must route and its links be checked without trouble.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "diagram/links.h"
#include "diagram/routing.h"
#include "diagram/vec_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tavo::VecReadResult first = tavo::readVec(std::span(data, size), ".");
    if (!first.ok()) return 0;
    const tavo::Bytes written = tavo::writeVec(*first.diagram, ".");
    const tavo::VecReadResult second = tavo::readVec(written, ".");
    if (!second.ok() || tavo::writeVec(*second.diagram, ".") != written) std::abort();

    tavo::Diagram d = *second.diagram;
    std::vector<tavo::PenStep> steps;
    for (const tavo::TConection& c : d.Conections) {
        tavo::routeConection({c.FromCenterX, c.FromCenterY}, {c.BeginX, c.BeginY}, {c.EndX, c.EndY},
                             {-50, 1500}, steps);
        tavo::Circular(d, c.FromE, c.ToE);
    }
    if (!d.Elements.empty()) tavo::deleteElement(d, 0);
    return 0;
}

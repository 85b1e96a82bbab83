// Any bytes as a .tbl table file.
#include <cstddef>
#include <cstdint>

#include "engine/table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const tavo::Table table = tavo::readTable(std::span(data, size));
        tavo::writeTable(table);
        tavo::tableToCsv(table);
    } catch (const tavo::EReadError&) {
    } catch (const tavo::TableFormatError&) {
    }
    return 0;
}

#pragma once
// Where a load or a run failed, so that a message can say more than what went wrong: the
// model's line for a load, the element, its formula, the step and the time for a run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/texts.h"

namespace tavo {

struct FailurePlace {
    // The model's line counted from 1, as the text window counts; 0 when the failure is
    // not on one line.
    std::size_t line = 0;
    std::string lineText;  // as written, at most kPlaceLineLength characters
    // The element whose formula failed, at a step of the run.
    std::string element;
    std::string formula;
    bool atStep = false;
    std::uint32_t step = 0;
    double time = 0;

    bool empty() const { return line == 0 && element.empty(); }
};

inline constexpr std::size_t kPlaceLineLength = 80;

// A load failure on the line with that index (from 0) of the model's lines as written.
FailurePlace linePlace(std::size_t index, std::string_view text);

// "Line 5: [*]growth=r*pop" or "Element growth = r*pop/0; step 5, time 5", in the language of
// `terms`; empty when the place is empty.
std::string describePlace(const FailurePlace& place, const SimunitTerms& terms,
                          std::string_view decimalSeparator);

}  // namespace tavo

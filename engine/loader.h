#pragma once
// The text model loader: checks the frame and the sections of a model's lines and fills a
// SimulationModel, including every listed element's values on the time grid. It keeps
// nothing between loads and reports only through its outcome.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/failure_place.h"
#include "engine/model.h"
#include "engine/texts.h"

namespace tavo {

struct LoadOutcome {
    std::optional<Message> failure;  // what went wrong, when the load failed
    FailurePlace place;              // the line it went wrong on, when it is on one
    std::string tail;                // written after the message's text (the line it names)
    bool ok() const { return !failure; }
};

// Loads a model's lines as written. Numbers of the time frame and of listed points are read
// with the user's decimal separator. A failed load leaves the model empty.
LoadOutcome loadModelLines(SimulationModel& model, const std::vector<std::string>& lines,
                           std::string_view decimalSeparator);

// The same from a .ptm container.
LoadOutcome loadModelFile(SimulationModel& model, std::span<const std::uint8_t> file,
                          std::string_view decimalSeparator);

}  // namespace tavo

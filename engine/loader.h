#pragma once
// The text model loader: checks the frame and the sections of a model's lines and fills
// the engine's SimulationModel, including every listed element's values on the time grid.
#include <span>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace tavo {

// Loads a .ptm container. Every problem is reported through the host with its message;
// engine.flags.exitRUN is set when the load failed and clear when the model is ready.
void loadtextmodel(Engine& engine, std::span<const std::uint8_t> file);

// The same from lines already read (a plain text model).
void loadtextmodellines(Engine& engine, const std::vector<std::string>& lines);

// The clean-up of a failed load: shows the message with the place it happened, empties the
// model and sets exitRUN.
void failLoad(Engine& engine, const std::string& message, const FailurePlace& place = {});

}  // namespace tavo

#pragma once
// tavo-run's outputs: written to a path ("-" is standard output), a file replaced atomically
// once everything is written, so that a failed write leaves the former file as it was. On
// failure a message in the chosen language goes to standard error and the result is false.
#include <functional>
#include <string>

#include "ui/file_bridge.h"

// A long output, handed on piece by piece by `produce`.
bool writeStreamed(const std::string& path, bool vietnamese,
                   const std::function<void(const tavo::ui::PieceSink&)>& produce);

// An output that is whole already.
bool writeOutput(const std::string& path, const std::string& bytes, bool vietnamese);

#pragma once
#include <functional>
#include <string>
#include <string_view>

// Writes the pieces that `produce` hands on to the path ("-" is standard output), replacing
// the file atomically once every piece is written; a failed write leaves the former file as
// it was. On failure prints a message in the chosen language on standard error and returns
// false.
using PieceSink = std::function<void(std::string_view piece)>;
bool writeStreamed(const std::string& path, bool vietnamese,
                   const std::function<void(const PieceSink&)>& produce);

#pragma once
// tavo-run's graph: the time graph of named series, or the phase graph of one series against
// another, drawn at once with the graph window's renderer and written as a picture.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/session.h"

struct GraphRequest {
    std::string output;  // ".png" or ".bmp", or "-" for PNG on standard output
    std::vector<std::string> series;
    std::optional<std::pair<std::string, std::string>> phase;  // Y, then X
    std::optional<std::pair<int, int>> size;                   // width, height in pixels
};

enum class GraphOutcome { Written, Failed, BadArguments };

// Draws the graph of a run model and writes it; on failure prints why on standard error, in
// the engine's language.
GraphOutcome writeGraph(const tavo::Session& session, const GraphRequest& request);

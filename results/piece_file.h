#pragma once
// Writes a long output to a file piece by piece and replaces the file atomically once every
// piece is written, as the file bridge does for a whole buffer: a failed or interrupted
// write leaves the former file as it was. Long tables are written this way so that their
// file is never whole in memory.
#include <QString>
#include <functional>

#include "layout.h"

namespace tavo::results {

// `produce` hands its pieces to the sink it is given; false when the file could not be
// written, with `error` naming the file and the reason. An exception from `produce` leaves
// the former file and goes on to the caller.
bool writeFileInPieces(const QString& path, const std::function<void(const ByteSink&)>& produce,
                       QString* error = nullptr);

}  // namespace tavo::results

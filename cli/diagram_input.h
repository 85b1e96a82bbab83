#pragma once
// A diagram as tavo-run's model: read, checked, exported when asked, and run.
#include <QByteArray>

#include "cli/options.h"
#include "session/session.h"

enum class DiagramOutcome {
    Failed,    // its message is on standard error
    Exported,  // no results were asked for: nothing ran, the text model was written if asked
    Ran,       // the engine holds the run's results
};

DiagramOutcome runDiagramFile(tavo::Session& session, const Options& options,
                              const QByteArray& bytes);

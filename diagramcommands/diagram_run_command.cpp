// The run from a checked diagram: its time frame, the model filled and run by the diagram
// core, the results in a new table window, then the graph command.
#include "diagram/diagram_run.h"
#include "diagramcommands/diagram_commands.h"
#include "diagramcommands/tsettime.h"
#include "diagramwindow/diagramwindow.h"
#include "results/storedata.h"
#include "session/session_run.h"
#include "ui/mainframe.h"
#include "ui/prompts.h"
#include "ui/texts.h"

namespace tavo::diagramcommands {

void DiagramCommands::RunDiagramClick(diagramwindow::TDiagramWindow& window) {
    if (!window.diagram.SchemaGood) {
        frame_.prompts().message(frame_.texts().diagram.SoDoChuaHoanThien);
        return;
    }
    const std::optional<TimeFrameTexts> times = setTime_->ask();
    if (!times) return;

    Session& session = frame_.session();
    // A refusal is shown and leaves the former model and results in place.
    if (!runDiagram(session, window.diagram, *times) || !storeUnsaved()) return;
    session.settings.run = true;
    session.reporter().setGraphCommandEnabled(true);
}

// The table file named in the run command's dialog belongs to the text model run there:
// the diagram's table is shown unsaved, for the user to save where it belongs, rather than
// written silently over that file (or, before any run command, under an empty name).
bool DiagramCommands::storeUnsaved() {
    RunSettings& settings = frame_.session().settings;
    const bool saveresults = settings.saveresults;
    settings.saveresults = false;
    const bool stored = results::storedata(frame_) != nullptr;
    settings.saveresults = saveresults;
    return stored;
}

}  // namespace tavo::diagramcommands

// The run from a checked diagram: its time frame, the model filled and run by the diagram
// core, the results in a new table window, then the graph command.
#include "diagram/diagram_run.h"
#include "diagramcommands/diagram_commands.h"
#include "diagramcommands/tsettime.h"
#include "diagramwindow/diagramwindow.h"
#include "engine/run.h"
#include "results/storedata.h"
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

    Engine& engine = frame_.engine();
    engine.flags.exitRUN = false;
    // A refusal is shown by the core and leaves the former model and results in place.
    runDiagram(engine, window.diagram, *times);
    if (!engine.flags.exitRUN) storeUnsaved();
    if (!engine.flags.exitRUN) {
        engine.settings.run = true;
        hostOf(engine).setGraphCommandEnabled(true);
    }
}

// The table file named in the run command's dialog belongs to the text model run there:
// the diagram's table is shown unsaved, for the user to save where it belongs, rather than
// written silently over that file (or, before any run command, under an empty name).
void DiagramCommands::storeUnsaved() {
    RunSettings& settings = frame_.engine().settings;
    const bool saveresults = settings.saveresults;
    settings.saveresults = false;
    results::storedata(frame_);
    settings.saveresults = saveresults;
}

}  // namespace tavo::diagramcommands

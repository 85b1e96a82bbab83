#include "app/window_factory.h"

#include <QWidget>

#include "diagramcommands/diagram_commands.h"
#include "diagramwindow/diagramwindow.h"
#include "graph/tsimbitmapform.h"
#include "results/resultsform.h"
#include "textmodel/editform.h"
#include "ui/mainframe.h"

namespace tavo::app {

namespace {

// A main window that is a widget owns the commands its diagram windows share; a frame that
// is not one gets windows whose check, export and run buttons stay off.
diagramwindow::TDiagramWindow* newDiagramWindow(ui::MainFrame& frame) {
    auto* window = new diagramwindow::TDiagramWindow(frame);
    if (auto* mainWindow = dynamic_cast<QWidget*>(&frame))
        diagramcommands::DiagramCommands::of(frame, *mainWindow).attach(*window);
    return window;
}

}  // namespace

ui::ChildWindow* ProgramWindowFactory::create(ui::ChildKind kind, ui::MainFrame& frame) {
    switch (kind) {
        case ui::ChildKind::Text:
            return new textmodel::TEditForm(frame);
        case ui::ChildKind::Table:
            return new results::TResultsForm(frame);
        case ui::ChildKind::Graph:
            return new graph::tsimbitmapform(frame);
        case ui::ChildKind::Diagram:
            return newDiagramWindow(frame);
    }
    return nullptr;
}

}  // namespace tavo::app

#include "window_factory.h"

#include "diagramwindow.h"
#include "editform.h"
#include "resultsform.h"

namespace tavo::app {

ui::ChildWindow* ProgramWindowFactory::create(ui::ChildKind kind, ui::MainFrame& frame) {
    switch (kind) {
        case ui::ChildKind::Text:
            return new textmodel::TEditForm(frame);
        case ui::ChildKind::Table:
            return new results::TResultsForm(frame);
        case ui::ChildKind::Diagram:
            return new diagramwindow::TDiagramWindow(frame);
        case ui::ChildKind::Graph:
            break;
    }
    return nullptr;
}

}  // namespace tavo::app

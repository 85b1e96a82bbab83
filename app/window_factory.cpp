#include "window_factory.h"

#include "diagramwindow.h"
#include "editform.h"
#include "resultsform.h"
#include "tsimbitmapform.h"

namespace tavo::app {

ui::ChildWindow* ProgramWindowFactory::create(ui::ChildKind kind, ui::MainFrame& frame) {
    switch (kind) {
        case ui::ChildKind::Text:
            return new textmodel::TEditForm(frame);
        case ui::ChildKind::Table:
            return new results::TResultsForm(frame);
        case ui::ChildKind::Graph:
            return new graph::tsimbitmapform(frame);
        case ui::ChildKind::Diagram:
            return new diagramwindow::TDiagramWindow(frame);
    }
    return nullptr;
}

}  // namespace tavo::app

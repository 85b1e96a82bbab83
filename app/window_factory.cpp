#include "window_factory.h"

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
            break;
    }
    return nullptr;
}

}  // namespace tavo::app

#include "window_factory.h"

namespace tavo::app {

ui::ChildWindow* ProgramWindowFactory::create(ui::ChildKind kind, ui::MainFrame& frame) {
    (void)frame;
    switch (kind) {
        case ui::ChildKind::Text:
        case ui::ChildKind::Diagram:
        case ui::ChildKind::Table:
        case ui::ChildKind::Graph:
            break;
    }
    return nullptr;
}

}  // namespace tavo::app

#pragma once
// The child windows the program can make, kind by kind.
#include "ui/windowfactory.h"

namespace tavo::app {

class ProgramWindowFactory : public ui::WindowFactory {
  public:
    ui::ChildWindow* create(ui::ChildKind kind, ui::MainFrame& frame) override;
};

}  // namespace tavo::app

#pragma once
// Makes the child windows of each kind. The program installs one that knows every kind
// built so far; tests install one that makes fakes.
#include "ui/childwindow.h"

namespace tavo::ui {

class MainFrame;

class WindowFactory {
  public:
    virtual ~WindowFactory() = default;
    // A new, empty child of the kind, not yet shown in the frame; nullptr for a kind that
    // the program does not have yet.
    virtual ChildWindow* create(ChildKind kind, MainFrame& frame) = 0;
};

}  // namespace tavo::ui

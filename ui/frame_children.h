#pragma once
// The main window's child windows: which one is active, a new one shown, one closing.
#include "ui/frame_session.h"

namespace tavo::ui {

class ChildWindow;

class FrameChildren : public virtual FrameSession {
  public:
    // The active child (the topmost one), or nullptr.
    virtual ChildWindow* activeChild() const = 0;
    // Shows a new child in the frame and counts it.
    virtual void addChild(ChildWindow* child) = 0;
    // A child is closing: uncount it, clear its status panels and the toolbar.
    virtual void childClosed(ChildWindow* child) = 0;
};

}  // namespace tavo::ui

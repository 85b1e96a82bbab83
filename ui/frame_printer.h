#pragma once
// The main window's printer, which every window prints on (ui/window_printing.h).
#include "ui/frame_session.h"

class QPrinter;

namespace tavo::ui {

class FramePrinter : public virtual FrameSession {
  public:
    // The main window's printer, shared with printer setup.
    virtual QPrinter& printer() = 0;
    // Replaces the printer by a fresh one with its settings (ui/window_printing.h), after a
    // print that failed on it.
    virtual void resetPrinter() = 0;
};

}  // namespace tavo::ui

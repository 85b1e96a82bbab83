#pragma once
// The main window's two size spin edits, which the active child fills and reads.
#include <QString>

#include "ui/frame_session.h"

namespace tavo::ui {

class FrameSpinEdits : public virtual FrameSession {
  public:
    // An activated child puts its remembered sizes back into the spin edits.
    virtual void setSpinEdits(int vertical, int horizontal) = 0;
    // The two size spin edits: their values, and the hints the active child gives them.
    virtual int spinValue(int which) const = 0;
    virtual void setSpinHints(const QString& vertical, const QString& horizontal) = 0;
};

}  // namespace tavo::ui

#pragma once
// Holds one of the busy flags for a long operation of a window: on creation it sets the
// flag, the working cursor and the activity in status panel 3; when it goes out of scope,
// by any road, it clears all three again.
#include <QString>

#include "session/session.h"
#include "ui/frame_controls.h"

namespace tavo::ui {

class BusyGuard {
  public:
    BusyGuard(FrameControls& frame, bool BusyFlags::*flag, const QString& activity)
        : frame_(frame), flag_(flag), outer_(!(frame.session().busy.*flag)) {
        if (!outer_) return;
        frame_.session().busy.*flag_ = true;
        frame_.setWorking(true);
        frame_.setStatusText(3, activity);
    }
    ~BusyGuard() {
        if (!outer_) return;
        frame_.setStatusText(3, QString());
        frame_.session().busy.*flag_ = false;
        frame_.setWorking(false);
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

  private:
    FrameControls& frame_;
    bool BusyFlags::*flag_;
    bool outer_;
};

}  // namespace tavo::ui

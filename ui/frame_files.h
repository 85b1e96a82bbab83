#pragma once
// What the main window keeps about opening files: whether a child could not read its file,
// and where file dialogs start.
#include <QString>

#include "ui/frame_session.h"

namespace tavo::ui {

class FrameFiles : public virtual FrameSession {
  public:
    // Set by a child that cannot read a file.
    virtual bool createopenerror() const = 0;
    virtual void setCreateOpenError(bool value) = 0;
    // The program's folder, where file dialogs start.
    virtual QString rootPath() const = 0;
};

}  // namespace tavo::ui

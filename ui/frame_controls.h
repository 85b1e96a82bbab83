#pragma once
// The main window's toolbar, menus and status bar, as the active child sets them.
#include <QCursor>
#include <QString>

#include "ui/frame_session.h"
#include "ui/toolbar_keys.h"

namespace tavo::ui {

class FrameControls : public virtual FrameSession {
  public:
    // The toolbar keys of the active child.
    virtual void buttonvisible(const ToolbarKeys& keys) = 0;
    // Updates the child-window menu items for `delta` + the number of open children.
    virtual void menucuasocon(int delta) = 0;
    // Status-bar panel 0..3.
    virtual void setStatusText(int panel, const QString& text) = 0;
    // Hourglass cursor and the size spin edits disabled while working.
    virtual void setWorking(bool working) = 0;
    // The short completion flash after a file operation.
    virtual void progress() = 0;
    // The table menu's export and copy-all items.
    virtual void setTableExportsEnabled(bool enabled) = 0;
    // The main window's hand cursor, used over grids.
    virtual QCursor handCursor() const = 0;
};

}  // namespace tavo::ui

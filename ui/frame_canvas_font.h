#pragma once
// The font (with its colour) of the diagram canvas, which the element dialogs take too.
#include <QColor>
#include <QFont>

#include "ui/frame_session.h"

namespace tavo::ui {

class FrameCanvasFont : public virtual FrameSession {
  public:
    virtual QFont canvasFont() const = 0;
    virtual QColor canvasFontColor() const = 0;
    virtual void setCanvasFont(const QFont& font, const QColor& color) = 0;
};

}  // namespace tavo::ui

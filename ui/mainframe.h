#pragma once
// What a child window may ask of the main window: every role of it together. The main
// window implements it; window tests implement it with a small fake. A class that needs
// only one role takes that role instead (ui/frame_*.h).
#include "ui/frame_canvas_font.h"
#include "ui/frame_children.h"
#include "ui/frame_controls.h"
#include "ui/frame_files.h"
#include "ui/frame_graph_settings.h"
#include "ui/frame_printer.h"
#include "ui/frame_session.h"
#include "ui/frame_spin_edits.h"

namespace tavo::ui {

class MainFrame : public virtual FrameSession,
                  public FrameControls,
                  public FrameFiles,
                  public FrameSpinEdits,
                  public FramePrinter,
                  public FrameGraphSettings,
                  public FrameCanvasFont,
                  public FrameChildren {};

}  // namespace tavo::ui

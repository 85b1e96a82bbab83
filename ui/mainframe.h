#pragma once
// What a child window may ask of the main window. The main window implements it; window
// tests implement it with a small fake.
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QString>

#include "session/session.h"
#include "ui/toolbar_keys.h"

class QPrinter;

namespace tavo::ui {

class ChildWindow;
class Prompts;
struct UiTexts;

class MainFrame {
  public:
    virtual ~MainFrame() = default;

    // The model, the run settings, the busy flags, the language and the engine's texts.
    virtual tavo::Session& session() = 0;
    // Every window's texts in the current language.
    virtual const UiTexts& texts() const = 0;
    virtual Prompts& prompts() = 0;

    // The busy check: true when nothing is busy; otherwise the busy dialog is shown.
    virtual bool Ready() = 0;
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
    // Set by a child that cannot read a file.
    virtual bool createopenerror() const = 0;
    virtual void setCreateOpenError(bool value) = 0;
    // An activated child puts its remembered sizes back into the spin edits.
    virtual void setSpinEdits(int vertical, int horizontal) = 0;
    // The table menu's export and copy-all items.
    virtual void setTableExportsEnabled(bool enabled) = 0;
    // The main window's printer, shared with printer setup.
    virtual QPrinter& printer() = 0;
    // Replaces the printer by a fresh one with its settings (ui/window_printing.h), after a
    // print that failed on it.
    virtual void resetPrinter() = 0;
    // The program's folder, where file dialogs start.
    virtual QString rootPath() const = 0;
    // The main window's hand cursor, used over grids.
    virtual QCursor handCursor() const = 0;

    // The pen colour of the drawing surface that the colour command sets; graphs draw with
    // it.
    virtual QColor drawingColor() const = 0;
    // The kind of graph last prepared: "time", "phase", or empty (a new graph window then
    // starts as a plain picture).
    virtual QString phaseortime() const = 0;
    virtual void setPhaseortime(const QString& kind) = 0;
    // The graph drawing speed slider, 0 (slowest) to 10 (at once).
    virtual int drawingSpeed() const = 0;
    // The two size spin edits: their values, and the hints the active child gives them.
    virtual int spinValue(int which) const = 0;
    virtual void setSpinHints(const QString& vertical, const QString& horizontal) = 0;
    // The font (with its colour) of the diagram canvas, which the element dialogs take too.
    virtual QFont canvasFont() const = 0;
    virtual QColor canvasFontColor() const = 0;
    virtual void setCanvasFont(const QFont& font, const QColor& color) = 0;

    // The active child (the topmost one), or nullptr.
    virtual ChildWindow* activeChild() const = 0;
    // Whether time graphs give each series a scale of its own (false: one common scale);
    // the graph command sets it from the graph dialog, and every redraw uses it.
    virtual bool radioscale() const = 0;
    virtual void setRadioscale(bool individual) = 0;

    // The window side of a sensitivity analysis that a failed run ended: the active graph
    // window stops being redrawable, the size spin edits are hidden with their labels, the
    // speed slider goes to its highest position and is disabled.
    virtual void sensitivityAborted() = 0;

    // Shows a new child in the frame and counts it.
    virtual void addChild(ChildWindow* child) = 0;
    // A child is closing: uncount it, clear its status panels and the toolbar.
    virtual void childClosed(ChildWindow* child) = 0;

    // Shows the help page of a topic: a window kind, a dialog or a message, by its name
    // (helpwindow/help_topics.h). A frame without help ignores it.
    virtual void showHelp(const QString& topic) { (void)topic; }
};

}  // namespace tavo::ui

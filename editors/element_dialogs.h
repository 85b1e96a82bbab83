#pragma once
// The element dialogs, made once when the program starts and reused for every element, so
// that they keep their contents (and the formula dialogs their insertion target) from one
// use to the next. The main window holds one of these; the diagram window fills a dialog,
// shows it with exec...() and reads it back.
#include <QPointer>

class QWidget;

namespace tavo::ui {
class FrameCanvasFont;
}

namespace tavo::editors {

class TConstForm;
class TListFunctionForm;
class TVarForm;
class TstateForm;

class ElementDialogs {
  public:
    explicit ElementDialogs(ui::FrameCanvasFont& frame, QWidget* parent = nullptr);
    ~ElementDialogs();
    ElementDialogs(const ElementDialogs&) = delete;
    ElementDialogs& operator=(const ElementDialogs&) = delete;

    TstateForm& stateForm() { return *state_; }
    TVarForm& varForm() { return *var_; }
    TConstForm& constForm() { return *const_; }
    // Holds the three column dialogs.
    TListFunctionForm& listFunctionForm() { return *listed_; }

    // Each shows its dialog modally through the prompts and returns the dialog's result;
    // however it was closed, the dialog's boxes are there to be read.
    int execState();
    int execVar();
    int execConst();
    int execListFunction();

  private:
    ui::FrameCanvasFont& frame_;
    QPointer<TstateForm> state_;
    QPointer<TConstForm> const_;
    QPointer<TListFunctionForm> listed_;
    QPointer<TVarForm> var_;
};

}  // namespace tavo::editors

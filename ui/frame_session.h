#pragma once
// The part of the main window that every window and dialog uses: the session, the texts,
// the prompts, the busy check and help. Every other role of the main window (ui/frame_*.h)
// extends this one, so that a class taking a single role still has its texts and prompts;
// they extend it virtually, so that MainFrame, which has every role, holds it once.
#include <QString>

#include "session/session.h"

namespace tavo::ui {

class Prompts;
struct UiTexts;

class FrameSession {
  public:
    virtual ~FrameSession() = default;

    // The model, the run settings, the busy flags, the language and the engine's texts.
    virtual tavo::Session& session() = 0;
    // Every window's texts in the current language.
    virtual const UiTexts& texts() const = 0;
    virtual Prompts& prompts() = 0;

    // The busy check: true when nothing is busy; otherwise the busy dialog is shown.
    virtual bool Ready() = 0;

    // Shows the help page of a topic: a window kind, a dialog or a message, by its name
    // (helpwindow/help_topics.h). A frame without help ignores it.
    virtual void showHelp(const QString& topic) { (void)topic; }
};

}  // namespace tavo::ui

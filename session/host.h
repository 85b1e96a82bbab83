#pragma once
// How a session reports to whoever hosts it: the main window, the command-line runner or a
// test recorder.
#include <string>

namespace tavo {

class Host {
  public:
    virtual ~Host() = default;
    // A modal message box with one of the texts of the current language.
    virtual void showMessage(const std::string& text) = 0;
    // A failure of a load or a run: the message, and where it happened (may be empty). A
    // host without a place of its own for it puts the place on a second line.
    virtual void showFailure(const std::string& text, const std::string& place) {
        showMessage(place.empty() ? text : text + "\n" + place);
    }
    // Lets pending interface events run; long work calls it once per step.
    virtual void processEvents() = 0;
    // Status-bar panel 0..3.
    virtual void setStatusText(int panel, const std::string& text) = 0;
    // On: hourglass cursor and the size spin edits disabled. Off: the reverse.
    virtual void setWorking(bool working) = 0;
    // The graph command (menu item and toolbar button).
    virtual void setGraphCommandEnabled(bool enabled) = 0;
};

// A host that shows nothing; for benchmarks and headless use.
class SilentHost : public Host {
  public:
    void showMessage(const std::string& text) override { lastMessage = text; }
    void processEvents() override {}
    void setStatusText(int, const std::string&) override {}
    void setWorking(bool) override {}
    void setGraphCommandEnabled(bool) override {}
    std::string lastMessage;
};

}  // namespace tavo

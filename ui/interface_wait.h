#pragma once
// The one way long work on the interface's thread lets the interface run: now, now and then
// (so that a run of many small steps or a drawing of many points does not spend its time in
// the event loop), while a condition holds, and for a while. Waiting sleeps in Qt's event
// loop between events, so it costs no processor time.
#include <QElapsedTimer>
#include <chrono>
#include <functional>

namespace tavo::ui {

class FrameSession;

class InterfaceWait {
  public:
    // Events go straight to Qt: for the host itself.
    InterfaceWait();
    // Events go through the session's host of `frame` when it has one (the main window, or
    // a test's recording host), otherwise straight to Qt.
    explicit InterfaceWait(FrameSession& frame);

    // Pending events run.
    void now();
    // As now, but at most once every few milliseconds.
    void sometimes();
    // Lets events run until `delay` has passed.
    void waitFor(std::chrono::milliseconds delay);
    // Lets events run for as long as `holds` answers true.
    void holdWhile(const std::function<bool()>& holds);

  private:
    // Sleeps until an event arrives or `most` has passed, handling what arrives.
    static void sleepOnEvents(std::chrono::milliseconds most);

    FrameSession* frame_ = nullptr;
    QElapsedTimer sinceLast_;
};

}  // namespace tavo::ui

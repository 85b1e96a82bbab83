#pragma once
// Letting the interface run during long work on its thread: now, now and then (so that a
// drawing of many points does not spend its time in the event loop), while a condition
// holds, and for a while. Waiting sleeps in Qt's event loop between events, so it costs no
// processor time.
#include <QElapsedTimer>
#include <chrono>
#include <functional>

namespace tavo::ui {
class MainFrame;
}

namespace tavo::graph {

class InterfaceWait {
  public:
    explicit InterfaceWait(ui::MainFrame& frame);

    // Pending events run: through the engine's host when there is one (the main window),
    // otherwise through Qt.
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

    ui::MainFrame& frame_;
    QElapsedTimer sinceLast_;
};

}  // namespace tavo::graph

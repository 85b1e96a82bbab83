#include "ui/interface_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "ui/frame_session.h"

namespace tavo::ui {

namespace {

// Often enough for the interface to feel live, rare enough to cost nothing beside a run's
// steps or a drawing's points.
constexpr std::chrono::milliseconds kYieldInterval{10};
// How long one sleep of a hold lasts before the condition is asked again.
constexpr std::chrono::milliseconds kHoldSlice{20};

}  // namespace

InterfaceWait::InterfaceWait() {
    sinceLast_.start();
}

InterfaceWait::InterfaceWait(FrameSession& frame) : frame_(&frame) {
    sinceLast_.start();
}

void InterfaceWait::now() {
    if (Host* host = frame_ ? frame_->session().host : nullptr)
        host->processEvents();
    else
        QCoreApplication::processEvents();
    sinceLast_.restart();
}

void InterfaceWait::sometimes() {
    if (sinceLast_.elapsed() >= kYieldInterval.count()) now();
}

void InterfaceWait::waitFor(std::chrono::milliseconds delay) {
    QElapsedTimer timer;
    timer.start();
    now();
    for (auto left = delay; left.count() > 0;
         left = delay - std::chrono::milliseconds(timer.elapsed())) {
        sleepOnEvents(std::min(left, kHoldSlice));
        now();
    }
}

void InterfaceWait::holdWhile(const std::function<bool()>& holds) {
    now();
    while (holds()) {
        sleepOnEvents(kHoldSlice);
        now();
    }
}

void InterfaceWait::sleepOnEvents(std::chrono::milliseconds most) {
    QEventLoop loop;
    QTimer::singleShot(most, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace tavo::ui

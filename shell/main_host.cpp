#include "shell/main_host.h"

#include <QCoreApplication>

#include "shell/tsimform.h"
#include "ui/prompts.h"

namespace tavo::shell {

void MainHost::showMessage(const std::string& text) {
    form_.prompts().message(QString::fromStdString(text));
}

void MainHost::showFailure(const std::string& text, const std::string& place) {
    form_.prompts().messageWithDetail(QString::fromStdString(text), QString::fromStdString(place));
}

// Long loops call this once per step, which for a small model is far more often than a
// window needs: events run at most every few milliseconds, so that the call stays cheap.
void MainHost::processEvents() {
    constexpr qint64 kEventInterval = 10;  // milliseconds
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventInterval) return;
    QCoreApplication::processEvents();
    sinceEvents_.start();
}

void MainHost::setStatusText(int panel, const std::string& text) {
    form_.setStatusText(panel, QString::fromStdString(text));
}

void MainHost::setWorking(bool working) {
    form_.setWorking(working);
}

void MainHost::setGraphCommandEnabled(bool enabled) {
    form_.setGraphCommandEnabled(enabled);
}

void MainHost::sensitivityAborted() {
    form_.sensitivityAborted();
}

}  // namespace tavo::shell

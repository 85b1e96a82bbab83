#include "shell/main_host.h"

#include <QCoreApplication>

#include "helpwindow/help_topics.h"
#include "shell/tsimform.h"
#include "ui/prompts.h"

namespace tavo::shell {

// A message that ends a load or a run offers the help page that explains it.
void MainHost::showMessage(const std::string& text) {
    const QString topic = help::topicOfMessageText(text, form_.session().language);
    if (topic.isEmpty()) {
        form_.prompts().message(QString::fromStdString(text));
    } else {
        form_.prompts().messageWithHelp(QString::fromStdString(text), QString(), topic);
    }
}

void MainHost::showFailure(const std::string& text, const std::string& place) {
    const QString topic = help::topicOfMessageText(text, form_.session().language);
    if (topic.isEmpty()) {
        form_.prompts().messageWithDetail(QString::fromStdString(text),
                                          QString::fromStdString(place));
    } else {
        form_.prompts().messageWithHelp(QString::fromStdString(text), QString::fromStdString(place),
                                        topic);
    }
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

}  // namespace tavo::shell

#include "main_host.h"

#include <QCoreApplication>

#include "prompts.h"
#include "tsimform.h"

namespace tavo::shell {

void MainHost::showMessage(const std::string& text) {
    form_.prompts().message(QString::fromStdString(text));
}

void MainHost::showFailure(const std::string& text, const std::string& place) {
    form_.prompts().messageWithDetail(QString::fromStdString(text), QString::fromStdString(place));
}

void MainHost::processEvents() {
    QCoreApplication::processEvents();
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

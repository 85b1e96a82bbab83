// The help of the main window: the help window in the current language, F1 for the active
// child, and the examples menu.
#include <QAction>
#include <QDir>
#include <QMenu>

#include "helpwindow/help_examples.h"
#include "helpwindow/help_topics.h"
#include "helpwindow/help_window.h"
#include "shell/document_kinds.h"
#include "shell/tsimform.h"

namespace tavo::shell {

void tsimform::showHelp(const QString& topic) {
    if (!help_) {
        help_ = new help::HelpWindow(this, language());
        connect(help_, &help::HelpWindow::exampleRequested, this, &tsimform::openExample);
    }
    help_->showTopic(topic);
}

void tsimform::Contents1Click() {
    showHelp(QString::fromLatin1(help::kContentsTopic));
}

void tsimform::helpKeyPressed() {
    const ui::ChildWindow* active = activeChild();
    showHelp(active ? help::topicOfKind(active->kind())
                    : QString::fromLatin1(help::kContentsTopic));
}

void tsimform::Examples1Show() {
    Examples1->clear();
    for (const help::Example& example : help::examples()) {
        const QString file = QString::fromLatin1(example.file);
        QAction* action = Examples1->addAction(help::exampleTitle(example, language()));
        action->setObjectName(file);
        connect(action, &QAction::triggered, this, [this, file] { openExample(file); });
    }
}

// An example opens in a window of its own, as a file the user may change and save elsewhere.
void tsimform::openExample(const QString& file) {
    if (!Ready()) return;
    const QString path = QDir(help::examplesFolder()).filePath(file);
    const std::optional<ui::ChildKind> kind = kindForOpen(path);
    if (kind) openInNewWindow(*kind, path);
}

}  // namespace tavo::shell

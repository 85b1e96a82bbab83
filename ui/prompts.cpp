#include "ui/prompts.h"

#include <QDialog>

namespace tavo::ui {

void Prompts::messageWithDetail(const QString& text, const QString& detail) {
    message(detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail);
}

void Prompts::messageWithHelp(const QString& text, const QString& detail, const QString& topic) {
    (void)topic;
    messageWithDetail(text, detail);
}

int Prompts::execDialog(QDialog& dialog) {
    return dialog.exec();
}

}  // namespace tavo::ui

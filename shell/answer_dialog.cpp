#include "shell/answer_dialog.h"
#include "ui/language.h"

#include <QPushButton>

namespace tavo::shell {

AnswerDialog::AnswerDialog(LanguageSource language, QWidget* parent)
    : QDialog(parent), language_(std::move(language)) {
    setWindowTitle(QStringLiteral("TAVO"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
}

// QDialog routes both the close box and Escape through reject().
void AnswerDialog::reject() {
    if (click) QDialog::reject();
}

void AnswerDialog::showEvent(QShowEvent* event) {
    click = false;
    setTexts(language_ && ui::isVietnamese(language_()));
    QDialog::showEvent(event);
}

void AnswerDialog::answerWith(QPushButton* button, int result) {
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, result] {
        click = true;
        done(result);
    });
}

}  // namespace tavo::shell

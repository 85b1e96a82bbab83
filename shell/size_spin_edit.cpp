#include "shell/size_spin_edit.h"

#include <QLineEdit>

#include "shell/spin_rules.h"

namespace tavo::shell {

SizeSpinEdit::SizeSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    lineEdit()->setText(QStringLiteral("0"));
    pause_.setSingleShot(true);
    pause_.setInterval(kTypingPauseMs);
    connect(&pause_, &QTimer::timeout, this, &SizeSpinEdit::finishTyping);
    connect(lineEdit(), &QLineEdit::textEdited, this, &SizeSpinEdit::keyTyped);
    // Enter and the focus leaving.
    connect(this, &QAbstractSpinBox::editingFinished, this, &SizeSpinEdit::finishTyping);
}

int SizeSpinEdit::value() const {
    return spinTextValue(lineEdit()->text());
}

void SizeSpinEdit::setValueQuietly(int value) {
    setTextQuietly(QString::number(value));
}

void SizeSpinEdit::setTextQuietly(const QString& text) {
    quiet_ = true;
    typing_ = false;
    pause_.stop();
    lineEdit()->setText(text);
    quiet_ = false;
}

void SizeSpinEdit::keyTyped() {
    if (quiet_) return;
    if (!typing_) {
        typing_ = true;
        emit typingStarted();
    }
    pause_.start();
}

void SizeSpinEdit::finishTyping() {
    if (!typing_) return;
    typing_ = false;
    pause_.stop();
    emit changed(true);
}

void SizeSpinEdit::stepBy(int steps) {
    typing_ = false;
    pause_.stop();
    quiet_ = true;
    lineEdit()->setText(QString::number(value() + steps));
    quiet_ = false;
    emit changed(false);
}

QValidator::State SizeSpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

}  // namespace tavo::shell

#include "size_spin_edit.h"

#include <QLineEdit>

#include "spin_rules.h"

namespace tavo::shell {

SizeSpinEdit::SizeSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (!quiet_) emit changed();
    });
}

int SizeSpinEdit::value() const {
    return spinTextValue(lineEdit()->text());
}

void SizeSpinEdit::setValueQuietly(int value) {
    setTextQuietly(QString::number(value));
}

void SizeSpinEdit::setTextQuietly(const QString& text) {
    quiet_ = true;
    lineEdit()->setText(text);
    quiet_ = false;
}

void SizeSpinEdit::stepBy(int steps) {
    lineEdit()->setText(QString::number(value() + steps));
}

QValidator::State SizeSpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

}  // namespace tavo::shell

#include "textmodel/limited_text_edit.h"

#include <QKeyEvent>
#include <QMimeData>

namespace tavo::textmodel {

LimitedTextEdit::LimitedTextEdit(QWidget* parent) : QTextEdit(parent) {}

int LimitedTextEdit::length() const {
    return document()->characterCount() - 1;
}

int LimitedTextEdit::room() const {
    const QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    return std::max(0, maxLength_ - (length() - selected));
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool inserts =
        !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == QLatin1Char('\t') ||
                            text.at(0) == QLatin1Char('\r'));
    if (inserts && room() < text.size()) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (room() < event->commitString().size()) {
        event->accept();
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

bool LimitedTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void LimitedTextEdit::insertFromMimeData(const QMimeData* source) {
    const QString text = source->text();
    if (text.size() <= room()) {
        // Fits: keep whatever formatting the source offers.
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QString part = text.left(room());
    // Never cut a character of two UTF-16 units in half.
    if (!part.isEmpty() && part.back().isHighSurrogate()) part.chop(1);
    textCursor().insertText(part);
    ensureCursorVisible();
}

}  // namespace tavo::textmodel

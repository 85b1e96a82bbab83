#pragma once
// A text window in a fake main window; the window is freed with the fixture unless it
// closed itself.
#include <QCoreApplication>
#include <QPointer>

#include "tests/support/fake_frame.h"
#include "textmodel/editform.h"
#include "textmodel/limited_text_edit.h"

struct EditorFixture {
    explicit EditorFixture(const std::string& language = "Vietnamese") : frame(language) {
        form = new tavo::textmodel::TEditForm(frame);
    }
    ~EditorFixture() { delete form.data(); }

    // Text typed by the user: modified, with the caret at the end.
    void type(const QString& text) {
        form->RichEdit1->setPlainText(text);
        form->setModified(true);
        form->RichEdit1->moveCursor(QTextCursor::End);
    }
    void select(int start, int end) {
        QTextCursor cursor(form->RichEdit1->document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        form->RichEdit1->setTextCursor(cursor);
    }
    bool closedAndFreed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form.isNull();
    }

    tavo::testing::FakeFrame frame;
    QPointer<tavo::textmodel::TEditForm> form;
};

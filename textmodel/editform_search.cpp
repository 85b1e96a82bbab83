// Find and replace in the text model window. Searches never wrap around: they run from
// their start position to the end of the text.
#include <QTextDocument>

#include "textmodel/editform.h"
#include "textmodel/limited_text_edit.h"
#include "textmodel/search_dialog.h"
#include "ui/mainframe.h"
#include "ui/prompts.h"
#include "ui/texts.h"

namespace tavo::textmodel {

namespace {
const QPoint kDialogPosition(200, 300);
}

void TEditForm::findbuttonclick() {
    if (!findDialog_) {
        findDialog_ = new SearchDialog(false, this);
        findDialog_->setObjectName(QStringLiteral("FindDialog1"));
        connect(findDialog_, &SearchDialog::findNext, this, &TEditForm::finddialog1find);
    }
    findDialog_->setTexts(frame_.texts().editor);
    findDialog_->showAt(kDialogPosition);
}

void TEditForm::replacebuttonclick() {
    if (!replaceDialog_) {
        replaceDialog_ = new SearchDialog(true, this);
        replaceDialog_->setObjectName(QStringLiteral("ReplaceDialog1"));
        connect(replaceDialog_, &SearchDialog::findNext, this, &TEditForm::ReplaceFind);
        connect(replaceDialog_, &SearchDialog::replaceOne, this, &TEditForm::ReplaceReplace);
        connect(replaceDialog_, &SearchDialog::replaceAll, this, &TEditForm::replaceAll);
    }
    replaceDialog_->setTexts(frame_.texts().editor);
    replaceDialog_->showAt(kDialogPosition);
}

int TEditForm::searchStart() const {
    const QTextCursor cursor = RichEdit1->textCursor();
    if (cursor.hasSelection()) return cursor.selectionEnd();
    return searchFromCaret_ ? cursor.position() : 0;
}

bool TEditForm::findNextMatch(const SearchDialog& dialog) {
    const QString wanted = dialog.searchText();
    const QTextCursor match =
        wanted.isEmpty() ? QTextCursor()
                         : RichEdit1->document()->find(wanted, searchStart(), dialog.findFlags());
    if (match.isNull()) {
        FoundAt = -1;
        frame_.prompts().message(frame_.texts().editor.KhongTimThayStr + wanted);
        return false;
    }
    FoundAt = match.selectionStart();
    RichEdit1->setTextCursor(match);
    return true;
}

void TEditForm::finddialog1find() {
    if (findDialog_) findNextMatch(*findDialog_);
}

void TEditForm::ReplaceFind() {
    if (!replaceDialog_) return;
    RichEdit1->setFocus();
    findNextMatch(*replaceDialog_);
}

void TEditForm::ReplaceReplace() {
    if (!replaceDialog_ || !RichEdit1->textCursor().hasSelection()) return;
    QTextCursor cursor = RichEdit1->textCursor();
    cursor.insertText(replaceDialog_->replacementText());
    RichEdit1->setTextCursor(cursor);
    searchFromCaret_ = true;
    ReplaceFind();
}

void TEditForm::replaceAll() {
    if (!replaceDialog_) return;
    const QString wanted = replaceDialog_->searchText();
    const QString replacement = replaceDialog_->replacementText();
    QTextDocument* document = RichEdit1->document();
    QTextCursor cursor = RichEdit1->textCursor();
    int from = cursor.hasSelection() ? cursor.selectionEnd() : 0;
    // One undo step takes back the whole replacement.
    QTextCursor block(document);
    block.beginEditBlock();
    while (!wanted.isEmpty()) {
        QTextCursor match = document->find(wanted, from, replaceDialog_->findFlags());
        if (match.isNull()) break;
        match.insertText(replacement);
        from = match.position();
        cursor = match;
    }
    block.endEditBlock();
    RichEdit1->setTextCursor(cursor);
    FoundAt = -1;
    frame_.prompts().message(frame_.texts().editor.KhongTimThayStr + wanted);
    searchFromCaret_ = false;
}

}  // namespace tavo::textmodel

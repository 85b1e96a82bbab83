#include "textmodel/search_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "ui/texts_editor.h"

namespace tavo::textmodel {

SearchDialog::SearchDialog(bool replacing, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint),
      replacing_(replacing),
      searchLabel_(new QLabel(this)),
      search_(new QLineEdit(this)),
      matchCase_(new QCheckBox(this)),
      wholeWord_(new QCheckBox(this)),
      findNext_(new QPushButton(this)),
      close_(new QPushButton(this)) {
    setModal(false);
    auto* fields = new QGridLayout;
    fields->addWidget(searchLabel_, 0, 0);
    fields->addWidget(search_, 0, 1);
    if (replacing_) {
        replacementLabel_ = new QLabel(this);
        replacement_ = new QLineEdit(this);
        fields->addWidget(replacementLabel_, 1, 0);
        fields->addWidget(replacement_, 1, 1);
    }
    fields->addWidget(matchCase_, 2, 0, 1, 2);
    fields->addWidget(wholeWord_, 3, 0, 1, 2);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(findNext_);
    if (replacing_) {
        replaceOne_ = new QPushButton(this);
        replaceAll_ = new QPushButton(this);
        buttons->addWidget(replaceOne_);
        buttons->addWidget(replaceAll_);
        connect(replaceOne_, &QPushButton::clicked, this, &SearchDialog::replaceOne);
        connect(replaceAll_, &QPushButton::clicked, this, &SearchDialog::replaceAll);
    }
    buttons->addWidget(close_);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    findNext_->setDefault(true);
    connect(findNext_, &QPushButton::clicked, this, &SearchDialog::findNext);
    connect(close_, &QPushButton::clicked, this, &QDialog::hide);

    // Named for a caller or a test that looks for a control; the replacing parts only in
    // the replace dialog.
    const std::pair<QObject*, const char*> parts[] = {
        {searchLabel_, "searchLabel"}, {replacementLabel_, "replacementLabel"},
        {search_, "search"},           {replacement_, "replacement"},
        {matchCase_, "matchCase"},     {wholeWord_, "wholeWord"},
        {findNext_, "findNext"},       {replaceOne_, "replaceOne"},
        {replaceAll_, "replaceAll"},   {close_, "close"}};
    for (const auto& [part, name] : parts) {
        if (part) part->setObjectName(QLatin1String(name));
    }
}

void SearchDialog::setTexts(const ui::EditorTexts& texts) {
    setWindowTitle(replacing_ ? texts.ReplaceDialogCaption : texts.FindDialogCaption);
    searchLabel_->setText(texts.FindWhatLabel);
    if (replacing_) {
        replacementLabel_->setText(texts.ReplaceWithLabel);
        replaceOne_->setText(texts.ReplaceButton);
        replaceAll_->setText(texts.ReplaceAllButton);
    }
    matchCase_->setText(texts.MatchCaseBox);
    wholeWord_->setText(texts.WholeWordBox);
    findNext_->setText(texts.FindNextButton);
    close_->setText(texts.CloseButton);
}

void SearchDialog::showAt(const QPoint& position) {
    search_->clear();
    move(position);
    show();
    raise();
    activateWindow();
    search_->setFocus();
}

QString SearchDialog::searchText() const {
    return search_->text();
}

QString SearchDialog::replacementText() const {
    return replacement_ ? replacement_->text() : QString();
}

QTextDocument::FindFlags SearchDialog::findFlags() const {
    QTextDocument::FindFlags flags;
    if (matchCase_->isChecked()) flags |= QTextDocument::FindCaseSensitively;
    if (wholeWord_->isChecked()) flags |= QTextDocument::FindWholeWords;
    return flags;
}

}  // namespace tavo::textmodel

#include "shell/toverwrite.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shell/dialog_texts.h"

namespace tavo::shell {

TOverwrite::TOverwrite(LanguageSource language, QWidget* parent)
    : AnswerDialog(std::move(language), parent),
      tenTep(new QLabel(this)),
      edit_ten(new QLineEdit(this)),
      Label2(new QLabel(this)),
      CoButton(new QPushButton(this)),
      KhongButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("TOverwrite"));
    tenTep->setObjectName(QStringLiteral("tenTep"));
    edit_ten->setObjectName(QStringLiteral("edit_ten"));
    edit_ten->setMinimumWidth(360);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    CoButton->setObjectName(QStringLiteral("CoButton"));
    KhongButton->setObjectName(QStringLiteral("KhongButton"));
    answerWith(CoButton, QDialog::Accepted);
    answerWith(KhongButton, QDialog::Rejected);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CoButton);
    buttons->addWidget(KhongButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tenTep);
    layout->addWidget(edit_ten);
    layout->addWidget(Label2);
    layout->addLayout(buttons);
}

void TOverwrite::setPath(const QString& path) {
    edit_ten->setText(path);
}

void TOverwrite::showEvent(QShowEvent* event) {
    AnswerDialog::showEvent(event);
    edit_ten->setFocus();
}

void TOverwrite::setTexts(bool vi) {
    const DialogTexts t = dialogTexts(vi);
    tenTep->setText(t.fileExists);
    Label2->setText(t.overwrite);
    CoButton->setText(t.Yes);
    KhongButton->setText(t.No);
}

}  // namespace tavo::shell

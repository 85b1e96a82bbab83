#include "shell/tclosetavo.h"

#include "shell/dialog_texts.h"
#include "ui/language.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tavo::shell {

TCloseTAVO::TCloseTAVO(std::function<Language()> language, QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(this)),
      WaitBttn(new QPushButton(this)),
      IgnoreBttn(new QPushButton(this)),
      language_(std::move(language)) {
    setObjectName(QStringLiteral("TCloseTAVO"));
    setWindowTitle(QStringLiteral("TAVO"));
    setModal(true);
    resize(419, 96);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    WaitBttn->setObjectName(QStringLiteral("WaitBttn"));
    WaitBttn->setDefault(true);
    IgnoreBttn->setObjectName(QStringLiteral("IgnoreBttn"));
    connect(WaitBttn, &QPushButton::clicked, this, &QDialog::reject);
    connect(IgnoreBttn, &QPushButton::clicked, this, [this] { done(kExit); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(WaitBttn);
    buttons->addWidget(IgnoreBttn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
}

void TCloseTAVO::showEvent(QShowEvent* event) {
    const DialogTexts t = dialogTexts(language_ && ui::isVietnamese(language_()));
    Label1->setText(t.busy);
    WaitBttn->setText(t.wait);
    IgnoreBttn->setText(t.exitLosingData);
    QDialog::showEvent(event);
}

}  // namespace tavo::shell

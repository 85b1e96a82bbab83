#include "shell/tcokhongthoibo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shell/dialog_texts.h"

namespace tavo::shell {

namespace {
// Results of the three buttons; QDialog's own Accepted and Rejected stay unused.
constexpr int kYes = 10;
constexpr int kNo = 11;
constexpr int kCancel = 12;
}  // namespace

TCoKhongThoibo::TCoKhongThoibo(LanguageSource language, QWidget* parent)
    : AnswerDialog(std::move(language), parent),
      Question(new QLineEdit(this)),
      CoButton(new QPushButton(this)),
      KhongButton(new QPushButton(this)),
      ThoiBoButton(new QPushButton(this)) {
    setObjectName(QStringLiteral("TCoKhongThoibo"));
    Question->setObjectName(QStringLiteral("Question"));
    Question->setReadOnly(true);
    Question->setAlignment(Qt::AlignCenter);
    CoButton->setObjectName(QStringLiteral("CoButton"));
    KhongButton->setObjectName(QStringLiteral("KhongButton"));
    ThoiBoButton->setObjectName(QStringLiteral("ThoiBoButton"));
    answerWith(CoButton, kYes);
    answerWith(KhongButton, kNo);
    answerWith(ThoiBoButton, kCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CoButton);
    buttons->addWidget(KhongButton);
    buttons->addWidget(ThoiBoButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Question);
    layout->addLayout(buttons);
}

ui::SaveAnswer TCoKhongThoibo::answer() const {
    switch (result()) {
        case kYes:
            return ui::SaveAnswer::Yes;
        case kNo:
            return ui::SaveAnswer::No;
        default:
            return ui::SaveAnswer::Cancel;
    }
}

void TCoKhongThoibo::showEvent(QShowEvent* event) {
    AnswerDialog::showEvent(event);
    CoButton->setFocus();
}

void TCoKhongThoibo::setTexts(bool vi) {
    const DialogTexts t = dialogTexts(vi);
    Question->setText(t.saveFile);
    CoButton->setText(t.Yes);
    KhongButton->setText(t.No);
    ThoiBoButton->setText(t.Cancel);
}

}  // namespace tavo::shell

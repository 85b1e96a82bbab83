#include "shell/aboutbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tavo::shell {

namespace {
QLabel* centredLabel(QWidget* parent, const char* name, int pixelSize, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}
}  // namespace

TAboutBox::TAboutBox(std::function<const ui::AboutTexts&()> texts,
                     std::function<void(const QString&)> message, QWidget* parent)
    : QDialog(parent),
      ProgramName(centredLabel(this, "ProgramName", 40, true)),
      Description(centredLabel(this, "Description", 16, false)),
      Version(centredLabel(this, "Version", 14, false)),
      Maker(centredLabel(this, "Maker", 14, false)),
      CopyButton(new QPushButton(this)),
      OKButton(new QPushButton(this)),
      texts_(std::move(texts)),
      message_(std::move(message)) {
    setObjectName(QStringLiteral("TAboutBox"));
    setModal(true);
    ProgramName->setText(QStringLiteral("TAVO"));
    ProgramName->setStyleSheet(QStringLiteral("color: #1d5e2f"));
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CopyButton, &QPushButton::clicked, this, &TAboutBox::CopyButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CopyButton);
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 20, 30, 16);
    layout->addWidget(ProgramName);
    layout->addWidget(Description);
    layout->addSpacing(10);
    layout->addWidget(Version);
    layout->addWidget(Maker);
    layout->addSpacing(12);
    layout->addLayout(buttons);
}

QString TAboutBox::details() const {
    return QStringLiteral("TAVO %1\n%2").arg(QCoreApplication::applicationVersion(), Maker->text());
}

void TAboutBox::showEvent(QShowEvent* event) {
    const ui::AboutTexts& t = texts_();
    setWindowTitle(t.AboutCaption);
    Description->setText(t.AboutDescription);
    Version->setText(t.AboutVersion + QCoreApplication::applicationVersion());
    Maker->setText(t.AboutMaker);
    CopyButton->setText(t.AboutCopyButton);
    OKButton->setText(t.AboutOKButton);
    QDialog::showEvent(event);
}

void TAboutBox::CopyButtonClick() {
    QGuiApplication::clipboard()->setText(details());
    if (message_) message_(texts_().AboutDaSaoThongTin);
}

}  // namespace tavo::shell

#include "shell/tsysinfo.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "shell/dialog_texts.h"
#include "shell/sysinfo_facts.h"
#include "ui/language.h"

namespace tavo::shell {

TSysInfo::TSysInfo(Sources sources, QWidget* parent)
    : QDialog(parent),
      Panel1(new QLabel(this)),
      Memo1(new QPlainTextEdit(this)),
      DriveComboBox1(new QComboBox(this)),
      BitBtn1(new QPushButton(QStringLiteral("ABC"), this)),
      OKBttn(new QPushButton(this)),
      sources_(std::move(sources)) {
    setObjectName(QStringLiteral("TSysInfo"));
    setModal(true);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setMinimumHeight(32);
    QFont heading = Panel1->font();
    heading.setBold(true);
    Panel1->setFont(heading);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont memoFont(QStringLiteral("Times New Roman"));
    memoFont.setPixelSize(13);
    Memo1->setFont(memoFont);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    OKBttn->setObjectName(QStringLiteral("OKBttn"));
    OKBttn->setDefault(true);
    connect(OKBttn, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &TSysInfo::BitBtn1Click);

    auto* row = new QHBoxLayout;
    row->addWidget(DriveComboBox1, 1);
    row->addWidget(BitBtn1);
    row->addWidget(OKBttn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(Memo1, 1);
    layout->addLayout(row);
    setFixedSize(560, 440);

    listVolumes();
    connect(DriveComboBox1, &QComboBox::currentIndexChanged, this, &TSysInfo::DriveComboBox1Change);
}

void TSysInfo::listVolumes() {
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        DriveComboBox1->addItem(volume.rootPath(), volume.rootPath());
    }
    const int root = DriveComboBox1->findData(QStringLiteral("/"));
    if (root >= 0) DriveComboBox1->setCurrentIndex(root);
}

void TSysInfo::showEvent(QShowEvent* event) {
    const DialogTexts t = dialogTexts(sources_.language && ui::isVietnamese(sources_.language()));
    setWindowTitle(QStringLiteral("TAVO - Veltaro"));
    Panel1->setText(t.sysInfoTitle);
    OKBttn->setText(t.close);
    // Filled at once too, so that the window never opens empty.
    DriveComboBox1Change();
    QDialog::showEvent(event);
}

void TSysInfo::DriveComboBox1Change() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize();
    const QStorageInfo volume(DriveComboBox1->currentData().toString());
    const QChar separator =
        sources_.decimalSeparator ? sources_.decimalSeparator() : QLatin1Char('.');
    Memo1->setPlainText(sysInfoLines(volumeFacts(volume),
                                     systemFacts(sources_.programFolder, screenSize), separator)
                            .join(QLatin1Char('\n')));
}

void TSysInfo::BitBtn1Click() {
    if (!sources_.chooseFont) return;
    if (const std::optional<QFont> font = sources_.chooseFont(Memo1->font())) Memo1->setFont(*font);
}

}  // namespace tavo::shell

#include "diagramcommands/tsettime.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/frame_session.h"
#include "ui/help_button.h"
#include "ui/prompts.h"
#include "ui/texts.h"

namespace tavo::diagramcommands {

namespace {

QLineEdit* timeField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

void centreOnScreen(QWidget& widget) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = widget.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    widget.move(frame.topLeft());
}

}  // namespace

TSetTime::TSetTime(ui::FrameSession& frame, QWidget* parent) : QDialog(parent), frame_(frame) {
    setObjectName(QStringLiteral("TSetTime"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    TBegin = new QLabel(this);
    TBegin->setObjectName(QStringLiteral("TBegin"));
    StartT = timeField(this, "StartT");
    TEnd = new QLabel(this);
    TEnd->setObjectName(QStringLiteral("TEnd"));
    EndT = timeField(this, "EndT");
    TStep = new QLabel(this);
    TStep->setObjectName(QStringLiteral("TStep"));
    StepT = timeField(this, "StepT");
    OKBttn = new QPushButton(this);
    OKBttn->setObjectName(QStringLiteral("OKBttn"));
    OKBttn->setDefault(true);
    CancelBttn = new QPushButton(this);
    CancelBttn->setObjectName(QStringLiteral("CancelBttn"));

    auto* fields = new QGridLayout;
    const std::pair<QLabel*, QLineEdit*> rows[] = {{TBegin, StartT}, {TEnd, EndT}, {TStep, StepT}};
    for (int column = 0; column < 3; ++column) {
        fields->addWidget(rows[column].first, 0, column);
        fields->addWidget(rows[column].second, 1, column);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui::helpButton(*this, frame_, QStringLiteral("TSetTime")));
    buttons->addStretch();
    buttons->addWidget(OKBttn);
    buttons->addWidget(CancelBttn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedSize(420, 120);

    connect(OKBttn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBttn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSetTime::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
    centreOnScreen(*this);
}

void TSetTime::FormShow() {
    const ui::DiagramTexts& t = frame_.texts().diagram;
    setWindowTitle(t.SetTimeCaption);
    TBegin->setText(t.TBegin);
    TEnd->setText(t.TEnd);
    TStep->setText(t.TStep);
    OKBttn->setText(t.SetTimeOKBttn);
    CancelBttn->setText(t.SetTimeCancelBttn);
    StartT->clear();
    EndT->clear();
    StepT->clear();
    StartT->setFocus();
}

TimeFrameTexts TSetTime::texts() const {
    return {StartT->text().toStdString(), EndT->text().toStdString(), StepT->text().toStdString()};
}

std::optional<TimeFrameTexts> TSetTime::ask() {
    if (frame_.prompts().execDialog(*this) != QDialog::Accepted) return std::nullopt;
    return texts();
}

}  // namespace tavo::diagramcommands

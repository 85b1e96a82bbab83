#include "editors/column_dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <limits>

#include "editors/dialog_looks.h"
#include "editors/object_names.h"
#include "ui/frame_session.h"
#include "ui/texts.h"

namespace tavo::editors {

namespace {

constexpr int kNoUpperBound = std::numeric_limits<int>::max();

QSpinBox* spinEdit(QWidget* parent, int minimum, int maximum, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->setMinimumWidth(110);
    return spin;
}

// Two labelled spin edits above the two buttons; OK accepts, Cancel rejects.
void layOut(QDialog& dialog, QLabel* firstLabel, QSpinBox* first, QLabel* secondLabel,
            QSpinBox* second, QPushButton* ok, QPushButton* cancel) {
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.setFont(dialogFont());
    auto* fields = new QGridLayout;
    fields->addWidget(firstLabel, 0, 0);
    fields->addWidget(first, 0, 1);
    fields->addWidget(secondLabel, 1, 0);
    fields->addWidget(second, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

}  // namespace

TChenCotForm::TChenCotForm(ui::FrameSession& frame, QWidget* parent)
    : QDialog(parent), frame_(frame) {
    Socotchen = new QLabel(this);
    SoCotCanChen = spinEdit(this, 0, kNoUpperBound, 0);
    ChenVaoSau = new QLabel(this);
    ChenVaoSauCot = spinEdit(this, 0, kNoUpperBound, 0);
    OKbttn = new QPushButton(this);
    CancelBttn = new QPushButton(this);
    layOut(*this, Socotchen, SoCotCanChen, ChenVaoSau, ChenVaoSauCot, OKbttn, CancelBttn);
    nameParts({{this, "TChenCotForm"},
               {Socotchen, "Socotchen"},
               {SoCotCanChen, "SoCotCanChen"},
               {ChenVaoSau, "ChenVaoSau"},
               {ChenVaoSauCot, "ChenVaoSauCot"},
               {OKbttn, "OKbttn"},
               {CancelBttn, "CancelBttn"}});
}

int TChenCotForm::amount() const {
    return SoCotCanChen->value();
}

int TChenCotForm::column() const {
    return ChenVaoSauCot->value();
}

void TChenCotForm::showEvent(QShowEvent* event) {
    const ui::ChenCotFormTexts& t = frame_.texts().elementEditors.chenCot;
    setWindowTitle(t.Caption);
    Socotchen->setText(t.Socotchen);
    ChenVaoSau->setText(t.ChenVaoSau);
    OKbttn->setText(t.OKbttn);
    CancelBttn->setText(t.CancelBttn);
    SoCotCanChen->setFocus();
    QDialog::showEvent(event);
}

TXoaCotForm::TXoaCotForm(ui::FrameSession& frame, QWidget* parent)
    : QDialog(parent), frame_(frame) {
    SoCotXoa = new QLabel(this);
    SoCotCanXoa = spinEdit(this, 0, kNoUpperBound, 0);
    FromColumn = new QLabel(this);
    XoaTuCot = spinEdit(this, 1, 10000, 1);
    OKBttn = new QPushButton(this);
    CancelBttn = new QPushButton(this);
    layOut(*this, SoCotXoa, SoCotCanXoa, FromColumn, XoaTuCot, OKBttn, CancelBttn);
    nameParts({{this, "TXoaCotForm"},
               {SoCotXoa, "SoCotXoa"},
               {SoCotCanXoa, "SoCotCanXoa"},
               {FromColumn, "FromColumn"},
               {XoaTuCot, "XoaTuCot"},
               {OKBttn, "OKBttn"},
               {CancelBttn, "CancelBttn"}});
}

int TXoaCotForm::amount() const {
    return SoCotCanXoa->value();
}

int TXoaCotForm::column() const {
    return XoaTuCot->value();
}

void TXoaCotForm::showEvent(QShowEvent* event) {
    const ui::XoaCotFormTexts& t = frame_.texts().elementEditors.xoaCot;
    setWindowTitle(t.Caption);
    SoCotXoa->setText(t.SoCotXoa);
    FromColumn->setText(t.FromColumn);
    OKBttn->setText(t.OKBttn);
    CancelBttn->setText(t.CancelBttn);
    SoCotCanXoa->setFocus();
    QDialog::showEvent(event);
}

TCopyColumn::TCopyColumn(ui::FrameSession& frame, QWidget* parent)
    : QDialog(parent), frame_(frame) {
    SoCotCanSaoLabel = new QLabel(this);
    SoCotCanSao = spinEdit(this, 0, 10000, 0);
    SaoTuCotLabel = new QLabel(this);
    SaoTuCot = spinEdit(this, 1, 10000, 1);
    OKBttn = new QPushButton(this);
    CancelBttn = new QPushButton(this);
    layOut(*this, SoCotCanSaoLabel, SoCotCanSao, SaoTuCotLabel, SaoTuCot, OKBttn, CancelBttn);
    nameParts({{this, "TCopyColumn"},
               {SoCotCanSaoLabel, "SoCotCanSaoLabel"},
               {SoCotCanSao, "SoCotCanSao"},
               {SaoTuCotLabel, "SaoTuCotLabel"},
               {SaoTuCot, "SaoTuCot"},
               {OKBttn, "OKBttn"},
               {CancelBttn, "CancelBttn"}});
}

int TCopyColumn::amount() const {
    return SoCotCanSao->value();
}

int TCopyColumn::column() const {
    return SaoTuCot->value();
}

void TCopyColumn::showEvent(QShowEvent* event) {
    const ui::CopyColumnTexts& t = frame_.texts().elementEditors.copyColumn;
    setWindowTitle(t.Caption);
    SoCotCanSaoLabel->setText(t.SoCotCanSaoLabel);
    SaoTuCotLabel->setText(t.SaoTuCotLabel);
    OKBttn->setText(t.OKBttn);
    CancelBttn->setText(t.CancelBttn);
    SoCotCanSao->setFocus();
    QDialog::showEvent(event);
}

}  // namespace tavo::editors

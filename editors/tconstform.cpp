/*
 * A dialog that edits one element's name, variable name, value and order as plain texts and shows
 * the elements it influences. The caller fills it, shows it, and takes the texts with readBack;
 * nothing is parsed or checked here. Each show event runs FormActivate, which renews captions and
 * font and places the focus. When a name is refused, pointAtName before the next showing decides
 * which box gets the focus.
 */
#include "editors/tconstform.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editors/dialog_looks.h"
#include "editors/object_names.h"
#include "ui/frame_canvas_font.h"
#include "ui/help_button.h"
#include "ui/texts.h"

namespace tavo::editors {

TConstForm::TConstForm(ui::FrameCanvasFont& frame, QWidget* parent)
    : QDialog(parent), frame_(frame) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    TenYTLabel = new QLabel(this);
    TenYeuTo = new QLineEdit(this);
    TenHLabel = new QLabel(this);
    TenHang = new QLineEdit(this);
    GiaTriLabel = new QLabel(this);
    Value = new QLineEdit(this);
    STTLabel = new QLabel(this);
    sothutu = new QLineEdit(this);
    TacDongLenLabel = new QLabel(this);
    TacDongLen = new QListWidget(this);
    CloseButton = new QPushButton(this);
    // As the default button it also answers Enter pressed in one of the boxes, which accepts the
    // dialog.
    CloseButton->setDefault(true);
    nameParts({{this, "TConstForm"},
               {TenYTLabel, "TenYTLabel"},
               {TenYeuTo, "TenYeuTo"},
               {TenHLabel, "TenHLabel"},
               {TenHang, "TenHang"},
               {GiaTriLabel, "GiaTriLabel"},
               {Value, "Value"},
               {STTLabel, "STTLabel"},
               {sothutu, "sothutu"},
               {TacDongLenLabel, "TacDongLenLabel"},
               {TacDongLen, "TacDongLen"},
               {CloseButton, "CloseButton"}});

    auto* layout = new QGridLayout(this);
    layout->addWidget(TenYTLabel, 0, 0);
    layout->addWidget(TenYeuTo, 0, 1, 1, 3);
    layout->addWidget(TenHLabel, 1, 0);
    layout->addWidget(TenHang, 1, 1);
    layout->addWidget(STTLabel, 1, 2);
    layout->addWidget(sothutu, 1, 3);
    layout->addWidget(GiaTriLabel, 2, 0);
    layout->addWidget(Value, 2, 1);
    layout->addWidget(TacDongLenLabel, 3, 0, 1, 4);
    layout->addWidget(TacDongLen, 4, 0, 1, 4);
    layout->addWidget(CloseButton, 5, 3);
    layout->addWidget(ui::helpButton(*this, frame_, QStringLiteral("TConstForm")), 5, 2);
    TenHang->setMinimumWidth(180);
    sothutu->setFixedWidth(70);
    TacDongLen->setFixedHeight(100);
    CloseButton->setMinimumWidth(100);
    // Ties the dialog to its layout's size hint: it grows or shrinks with captions and font, and
    // the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Needs every control to exist already. No box is pending yet, so the focus request goes to
    // TenYeuTo.
    FormActivate();

    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TConstForm::fill(const ConstElementFields& fields) {
    TenYeuTo->setText(fields.name);
    TenHang->setText(fields.varName);
    Value->setText(fields.value);
    sothutu->setText(fields.order);
    // The dialog can be filled repeatedly; without clearing, the previous element's items would
    // stay in the list.
    TacDongLen->clear();
    TacDongLen->addItems(fields.influenceOn);
}

// influenceOn stays empty in the result, since the list is for display and not an input.
ConstElementFields TConstForm::readBack() const {
    ConstElementFields fields;
    fields.order = sothutu->text();
    fields.name = TenYeuTo->text();
    fields.varName = TenHang->text();
    fields.value = Value->text();
    return fields;
}

void TConstForm::showEvent(QShowEvent* event) {
    // Done at each showing, so a language or font changed since the last one takes effect.
    FormActivate();
    QDialog::showEvent(event);
}

void TConstForm::FormActivate() {
    const ui::ConstFormTexts& t = frame_.texts().elementEditors.constant;
    setWindowTitle(t.Caption);
    TenYTLabel->setText(t.TenYTLabel);
    TenHLabel->setText(t.TenHLabel);
    GiaTriLabel->setText(t.GiaTriLabel);
    STTLabel->setText(t.STTLabel);
    TacDongLenLabel->setText(t.TacDongLenLabel);
    CloseButton->setText(t.CloseButton);
    applyFont({TenYTLabel, TenYeuTo, TenHLabel, TenHang, GiaTriLabel, Value, STTLabel, sothutu,
               TacDongLenLabel, TacDongLen, CloseButton},
              frame_.canvasFont(), frame_.canvasFontColor());
    // apply() uses up the pending box, so a refused name steers a single activation and the next
    // one starts in TenYeuTo again.
    showFocus_.apply(TenYeuTo);
}

void TConstForm::pointAtName(bool variableName) {
    // Only remembers the box; focus and selection change at the next FormActivate. A second call
    // before that replaces the first.
    showFocus_.pointAt(variableName ? TenHang : TenYeuTo);
}

}  // namespace tavo::editors

#include "editors/formula_dialog.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/dialog_looks.h"
#include "editors/formula_lists.h"
#include "ui/frame_canvas_font.h"
#include "ui/help_button.h"

namespace tavo::editors {

namespace {

const char* const kKeypadRows[3][10] = {
    {",", "+", "-", "*", "/", "and", "or", "xor", nullptr, nullptr},
    {"If", "Then", "Else", "(", ")", "<", ">", "=", nullptr, nullptr},
    {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
};

bool isCharacterKey(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.text().at(0).isPrint();
}

}  // namespace

FormulaDialog::FormulaDialog(ui::FrameCanvasFont& frame, bool withInitialValue, QWidget* parent)
    : QDialog(parent), frame_(frame), formulaTarget_(withInitialValue ? 4 : 3) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    nameLabel_ = new QLabel(this);
    nameBox_ = new QLineEdit(this);
    varLabel_ = new QLabel(this);
    varBox_ = new QLineEdit(this);
    if (withInitialValue) {
        initialLabel_ = new QLabel(this);
        initialBox_ = new QLineEdit(this);
    }
    orderLabel_ = new QLabel(this);
    orderBox_ = new QLineEdit(this);
    groupBox_ = new QGroupBox(this);
    formulaLabel_ = new QLabel(groupBox_);
    formulaBox_ = new QLineEdit(groupBox_);
    functionLabel_ = new QLabel(groupBox_);
    functionList_ = new QListWidget(groupBox_);
    influencedByLabel_ = new QLabel(groupBox_);
    influencedByList_ = new QListWidget(groupBox_);
    influenceOnLabel_ = new QLabel(this);
    influenceOnList_ = new QListWidget(this);
    okButton_ = new QPushButton(this);
    okButton_->setDefault(true);
    buildKeypad();
    layOut();

    targets_ = {{nameBox_, 0}, {varBox_, 1}};
    if (initialBox_) targets_.emplace_back(initialBox_, 2);
    targets_.emplace_back(orderBox_, formulaTarget_ - 1);
    targets_.emplace_back(formulaBox_, formulaTarget_);
    for (QWidget* none : std::initializer_list<QWidget*>{
             nameLabel_, varLabel_, orderLabel_, groupBox_, formulaLabel_, functionLabel_,
             influencedByLabel_, influenceOnLabel_, influenceOnList_, influenceOnList_->viewport()})
        targets_.emplace_back(none, -1);
    if (initialLabel_) targets_.emplace_back(initialLabel_, -1);
    for (const auto& [widget, target] : targets_) widget->installEventFilter(this);
    functionList_->installEventFilter(this);

    connect(functionList_, &QListWidget::itemDoubleClicked, this, &FormulaDialog::functionChosen);
    connect(influencedByList_, &QListWidget::itemDoubleClicked, this,
            &FormulaDialog::influenceChosen);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void FormulaDialog::buildKeypad() {
    const QFont font = keypadFont();
    for (const auto& row : kKeypadRows) {
        for (const char* caption : row) {
            if (!caption) break;
            auto* button = new QPushButton(QString::fromLatin1(caption), groupBox_);
            button->setFont(font);
            button->setFixedSize(38, 25);
            // The formula box keeps the focus, and with it its selection.
            button->setFocusPolicy(Qt::NoFocus);
            button->setAutoDefault(false);
            const QString text = keypadInsertion(button->text());
            connect(button, &QPushButton::clicked, this, [this, text] { insertText(text); });
            keypad_.push_back(button);
        }
    }
}

void FormulaDialog::layOut() {
    auto* top = new QGridLayout;
    top->addWidget(nameLabel_, 0, 0);
    top->addWidget(nameBox_, 0, 1);
    top->addWidget(orderLabel_, 0, 2);
    top->addWidget(orderBox_, 0, 3);
    top->addWidget(varLabel_, 1, 0);
    top->addWidget(varBox_, 1, 1);
    if (initialBox_) {
        top->addWidget(initialLabel_, 1, 2);
        top->addWidget(initialBox_, 1, 3);
    }
    top->setColumnStretch(1, 1);
    nameBox_->setMinimumWidth(240);
    orderBox_->setFixedWidth(initialBox_ ? 160 : 70);
    if (initialBox_) initialBox_->setFixedWidth(160);

    auto* keys = new QGridLayout;
    keys->setSpacing(3);
    int index = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 10 && kKeypadRows[row][col]; ++col)
            keys->addWidget(keypad_[static_cast<std::size_t>(index++)], row, col);
    }
    auto* keypadColumn = new QVBoxLayout;
    keypadColumn->addLayout(keys);
    keypadColumn->addStretch();

    auto* functions = new QVBoxLayout;
    functions->addWidget(functionLabel_);
    functions->addWidget(functionList_);
    functionList_->setFixedSize(110, 120);
    auto* influencedBy = new QVBoxLayout;
    influencedBy->addWidget(influencedByLabel_);
    influencedBy->addWidget(influencedByList_);
    influencedByList_->setFixedHeight(120);
    influencedByList_->setMinimumWidth(200);

    auto* sources = new QHBoxLayout;
    sources->addLayout(keypadColumn);
    sources->addLayout(functions);
    sources->addLayout(influencedBy, 1);
    auto* group = new QVBoxLayout(groupBox_);
    group->addWidget(formulaLabel_);
    group->addWidget(formulaBox_);
    group->addLayout(sources);

    auto* bottom = new QGridLayout;
    bottom->addWidget(influenceOnLabel_, 0, 0);
    bottom->addWidget(influenceOnList_, 1, 0);
    influenceOnList_->setFixedHeight(80);
    bottom->addWidget(okButton_, 1, 1, Qt::AlignBottom);
    // The state element's dialog is the one with an initial value.
    bottom->addWidget(
        ui::helpButton(*this, frame_,
                       initialBox_ ? QStringLiteral("TstateForm") : QStringLiteral("TVarForm")),
        0, 1, Qt::AlignBottom);
    bottom->setColumnStretch(0, 1);
    okButton_->setMinimumWidth(100);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(groupBox_);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FormulaDialog::fill(const FormulaElementFields& fields) {
    orderBox_->setText(fields.order);
    varBox_->setText(fields.varName);
    if (initialBox_) initialBox_->setText(fields.initialValue);
    formulaBox_->setText(fields.equation);
    nameBox_->setText(fields.name);
    setInfluences(fields.influencedBy, fields.influenceOn);
    fillFunctionList();
}

FormulaElementFields FormulaDialog::readBack() const {
    FormulaElementFields fields;
    fields.order = orderBox_->text();
    fields.name = nameBox_->text();
    fields.varName = varBox_->text();
    if (initialBox_) fields.initialValue = initialBox_->text();
    fields.equation = formulaBox_->text();
    return fields;
}

void FormulaDialog::setInfluences(const QStringList& influencedBy, const QStringList& influenceOn) {
    influencedByList_->clear();
    influenceOnList_->clear();
    influencedByList_->addItems(influencedBy);
    influenceOnList_->addItems(influenceOn);
}

void FormulaDialog::fillFunctionList() {
    functionList_->clear();
    functionList_->addItems(functionListItems());
}

void FormulaDialog::insertText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    if (mytab != formulaTarget_) return;
    if (!formulaBox_->hasFocus() && savedSelectionStart_ >= 0)
        formulaBox_->setSelection(savedSelectionStart_, savedSelectionLength_);
    savedSelectionStart_ = -1;
    formulaBox_->insert(text);
}

QPushButton* FormulaDialog::keypadButton(const QString& caption) const {
    for (QPushButton* button : keypad_) {
        if (button->text() == caption) return button;
    }
    return nullptr;
}

QListWidgetItem* FormulaDialog::selectedFunction() const {
    const auto selected = functionList_->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void FormulaDialog::functionChosen(QListWidgetItem* item) {
    if (item) insertText(functionInsertion(item->text()));
}

void FormulaDialog::influenceChosen(QListWidgetItem* item) {
    if (item) insertText(influenceVariable(item->text()));
}

void FormulaDialog::pointAtName(bool variableName) {
    showFocus_.pointAt(variableName ? varBox_ : nameBox_);
}

void FormulaDialog::showEvent(QShowEvent* event) {
    setCaptions();
    applyCanvasFont();
    showFocus_.apply(nameBox_);
    QDialog::showEvent(event);
}

void FormulaDialog::applyCanvasFont() {
    const QFont font = frame_.canvasFont();
    const QColor color = frame_.canvasFontColor();
    applyFont({nameLabel_, nameBox_, varLabel_, varBox_, orderLabel_, orderBox_, groupBox_,
               formulaLabel_, formulaBox_, functionLabel_, functionList_, influencedByLabel_,
               influencedByList_, influenceOnLabel_, influenceOnList_, okButton_},
              font, color);
    if (initialBox_) applyFont({initialLabel_, initialBox_}, font, color);
}

void FormulaDialog::mousePressEvent(QMouseEvent* event) {
    mytab = -1;
    QDialog::mousePressEvent(event);
}

bool FormulaDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            for (const auto& [widget, target] : targets_) {
                if (widget == watched) mytab = target;
            }
            break;
        case QEvent::FocusOut:
            if (watched == formulaBox_) {
                savedSelectionStart_ =
                    formulaBox_->hasSelectedText() ? formulaBox_->selectionStart() : -1;
                savedSelectionLength_ = static_cast<int>(formulaBox_->selectedText().size());
            }
            break;
        case QEvent::FocusIn:
            if (watched == formulaBox_) savedSelectionStart_ = -1;
            break;
        case QEvent::KeyPress:
            if (watched == functionList_ && isCharacterKey(*static_cast<QKeyEvent*>(event)))
                functionChosen(selectedFunction());
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tavo::editors

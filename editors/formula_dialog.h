#pragma once
// What the state and intermediate element dialogs share: name, variable and order boxes,
// a one-line formula box with a keypad, the function list and the two influence lists.
// Keypad, function list and influenced-by list insert into the formula box, and only when
// it is the insertion target: the box a mouse press last went to.
#include <QDialog>
#include <QStringList>
#include <vector>

#include "editors/show_focus.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tavo::ui {
class FrameCanvasFont;
}

namespace tavo::editors {

// The texts the exchange puts into a formula dialog and reads back; `initialValue` only
// in the state element dialog.
struct FormulaElementFields {
    QString order;
    QString name;
    QString varName;
    QString initialValue;
    QString equation;
    QStringList influencedBy;  // items as influenceItem() makes them
    QStringList influenceOn;
};

class FormulaDialog : public QDialog {
    Q_OBJECT
  public:
    // The insertion target: 0 the element name box, then the variable name box, the initial
    // value box (state dialog only), the order box and the formula box; -1 none. Kept from
    // one use of the dialog to the next.
    int mytab = 0;

    // Fills the boxes and both influence lists and refills the function list.
    void fill(const FormulaElementFields& fields);
    // The boxes' texts as typed (order and lists are not read back).
    FormulaElementFields readBack() const;
    void setInfluences(const QStringList& influencedBy, const QStringList& influenceOn);
    // The next showing starts in the variable name box (or the element name box) with its
    // text selected: that name was refused.
    void pointAtName(bool variableName);
    void fillFunctionList();

    // Puts the text on the clipboard and, when the formula box is the target, inserts it
    // at the box's caret in place of its selection.
    void insertText(const QString& text);
    int formulaTarget() const { return formulaTarget_; }

    // The keypad's buttons, left to right and row by row.
    const std::vector<QPushButton*>& keypad() const { return keypad_; }
    QPushButton* keypadButton(const QString& caption) const;

  protected:
    FormulaDialog(ui::FrameCanvasFont& frame, bool withInitialValue, QWidget* parent);
    // Sets the captions in the current language.
    virtual void setCaptions() = 0;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ui::FrameCanvasFont& frame_;

    QLabel* nameLabel_;
    QLineEdit* nameBox_;
    QLabel* varLabel_;
    QLineEdit* varBox_;
    QLabel* initialLabel_ = nullptr;
    QLineEdit* initialBox_ = nullptr;
    QLabel* orderLabel_;
    QLineEdit* orderBox_;
    QGroupBox* groupBox_;
    QLabel* formulaLabel_;
    QLineEdit* formulaBox_;
    QLabel* functionLabel_;
    QListWidget* functionList_;
    QLabel* influencedByLabel_;
    QListWidget* influencedByList_;
    QLabel* influenceOnLabel_;
    QListWidget* influenceOnList_;
    QPushButton* okButton_;

  private:
    void buildKeypad();
    void layOut();
    void applyCanvasFont();
    void functionChosen(QListWidgetItem* item);
    void influenceChosen(QListWidgetItem* item);
    QListWidgetItem* selectedFunction() const;

    ShowFocus showFocus_;
    std::vector<QPushButton*> keypad_;
    std::vector<std::pair<QWidget*, int>> targets_;
    int formulaTarget_;
    // The formula box forgets its selection when it loses the focus to a list; an
    // insertion puts it back so that the inserted text replaces it.
    int savedSelectionStart_ = -1;
    int savedSelectionLength_ = 0;
};

}  // namespace tavo::editors

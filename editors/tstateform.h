#pragma once
// The state element dialog: element name, variable name, initial value and the formula of
// the change rate, with the keypad, the function list and the influence lists.
#include "editors/formula_dialog.h"

namespace tavo::editors {

class TstateForm : public FormulaDialog {
    Q_OBJECT
  public:
    explicit TstateForm(ui::FrameCanvasFont& frame, QWidget* parent = nullptr);

    // Insertion into the formula box (see FormulaDialog::insertText).
    void pasteto(const QString& text) { insertText(text); }

  protected:
    void setCaptions() override;

  private:
    QLabel* ElementName;
    QLineEdit* TenYeuTo;
    QLabel* VarName;
    QLineEdit* TenBien;
    QLabel* InitValue;
    QLineEdit* Giatribandau;
    QLabel* Order;
    QLineEdit* STT;
    QGroupBox* GroupBox1;
    QLabel* Changerate;
    QLineEdit* Congthuc;
    QLabel* ElementFunction;
    QListWidget* HamSo;
    QLabel* InfluencedBy;
    QListWidget* BiTDboiBox;
    QLabel* InfluenceOn;
    QListWidget* Tacdonglen;
    QPushButton* OKBttn;
};

}  // namespace tavo::editors

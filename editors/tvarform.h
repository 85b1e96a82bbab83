#pragma once
// The intermediate element dialog: element name, variable name and formula, with the
// keypad, the function list and the influence lists.
#include "editors/formula_dialog.h"

namespace tavo::editors {

class TVarForm : public FormulaDialog {
    Q_OBJECT
  public:
    explicit TVarForm(ui::FrameCanvasFont& frame, QWidget* parent = nullptr);

    // Insertion into the formula box (see FormulaDialog::insertText).
    void PasteTo(const QString& text) { insertText(text); }

  protected:
    void setCaptions() override;

  private:
    QLabel* NameLabel;
    QLineEdit* TenYeuTo;
    QLabel* VarLabel;
    QLineEdit* TenBien;
    QLabel* OrderLabel;
    QLineEdit* STT;
    QGroupBox* GroupBox1;
    QLabel* Formula;
    QLineEdit* CongThuc;
    QLabel* FunctionLabel;
    QListWidget* HamSo;
    QLabel* InfluencedByLabel;
    QListWidget* BiTDBoiBox;
    QLabel* InfluenceOnLabel;
    QListWidget* TacDongLen;
    QPushButton* OKBttn;
};

}  // namespace tavo::editors

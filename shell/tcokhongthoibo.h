#pragma once
// The save question: save the file first, go on without saving, or give up.
#include <QLineEdit>
#include <QPushButton>

#include "shell/answer_dialog.h"
#include "ui/prompts.h"

namespace tavo::shell {

class TCoKhongThoibo : public AnswerDialog {
    Q_OBJECT
  public:
    TCoKhongThoibo(LanguageSource language, QWidget* parent = nullptr);

    // The answer of the last use.
    ui::SaveAnswer answer() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void setTexts(bool vietnamese) override;

  private:
    QLineEdit* Question;
    QPushButton* CoButton;
    QPushButton* KhongButton;
    QPushButton* ThoiBoButton;
};

}  // namespace tavo::shell

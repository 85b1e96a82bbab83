#pragma once
// The overwrite question: a file of the chosen name exists; write over it?
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/answer_dialog.h"

namespace tavo::shell {

class TOverwrite : public AnswerDialog {
    Q_OBJECT
  public:
    TOverwrite(LanguageSource language, QWidget* parent = nullptr);

    QLabel* tenTep;
    QLineEdit* edit_ten;  // the caller puts the file's path here
    QLabel* Label2;
    QPushButton* CoButton;     // Accepted: write over the file
    QPushButton* KhongButton;  // Rejected: do not write

  protected:
    void showEvent(QShowEvent* event) override;
    void setTexts(bool vietnamese) override;
};

}  // namespace tavo::shell

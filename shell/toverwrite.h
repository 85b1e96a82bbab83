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

    // The file asked about, shown under "File exists:".
    void setPath(const QString& path);

  protected:
    void showEvent(QShowEvent* event) override;
    void setTexts(bool vietnamese) override;

  private:
    QLabel* tenTep;
    QLineEdit* edit_ten;  // the file's path
    QLabel* Label2;
    QPushButton* CoButton;     // Accepted: write over the file
    QPushButton* KhongButton;  // Rejected: do not write
};

}  // namespace tavo::shell

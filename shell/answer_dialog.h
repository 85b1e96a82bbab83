#pragma once
// A question dialog that only one of its buttons can close: the close box and Escape are
// refused until a button has set `click`.
#include <QDialog>
#include <functional>

#include "engine/language.h"

class QPushButton;

namespace tavo::shell {

class AnswerDialog : public QDialog {
    Q_OBJECT
  public:
    using LanguageSource = std::function<Language()>;
    AnswerDialog(LanguageSource language, QWidget* parent);

    void reject() override;

    bool click = false;

  protected:
    void showEvent(QShowEvent* event) override;
    // Sets the texts in the current language; called each time the dialog is shown.
    virtual void setTexts(bool vietnamese) = 0;
    // Makes the button close the dialog with the result.
    void answerWith(QPushButton* button, int result);

  private:
    LanguageSource language_;
};

}  // namespace tavo::shell

#pragma once
// The busy dialog: wait for the work under way, or end the program at once.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "engine/language.h"

namespace tavo::shell {

class TCloseTAVO : public QDialog {
    Q_OBJECT
  public:
    // The result of IgnoreBttn; WaitBttn and the close box give Rejected.
    static constexpr int kExit = 2;

    TCloseTAVO(std::function<Language()> language, QWidget* parent = nullptr);

    bool choseExit() const { return result() == kExit; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* Label1;
    QPushButton* WaitBttn;
    QPushButton* IgnoreBttn;

    std::function<Language()> language_;
};

}  // namespace tavo::shell

#pragma once
// The busy dialog: wait for the work under way, or end the program at once.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace tavo::shell {

class TCloseTAVO : public QDialog {
    Q_OBJECT
  public:
    // The result of IgnoreBttn; WaitBttn and the close box give Rejected.
    static constexpr int kExit = 2;

    TCloseTAVO(std::function<QString()> language, QWidget* parent = nullptr);

    bool choseExit() const { return result() == kExit; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* Label1;
    QPushButton* WaitBttn;
    QPushButton* IgnoreBttn;

    std::function<QString()> language_;
};

}  // namespace tavo::shell

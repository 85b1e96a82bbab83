#pragma once
// The about box: the program's name, version and maker.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "ui/texts_about.h"

namespace tavo::shell {

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    TAboutBox(std::function<const ui::AboutTexts&()> texts,
              std::function<void(const QString&)> message, QWidget* parent = nullptr);

    // The details a user would quote in a question to the maker.
    QString details() const;

  public slots:
    void CopyButtonClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* ProgramName;
    QLabel* Description;
    QLabel* Version;
    QLabel* Maker;
    QPushButton* CopyButton;
    QPushButton* OKButton;

    std::function<const ui::AboutTexts&()> texts_;
    std::function<void(const QString&)> message_;
};

}  // namespace tavo::shell

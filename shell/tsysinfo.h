#pragma once
// The system information window: memory, folders, screen, operating system, and the
// properties of a mounted file system the user picks.
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <optional>

#include "engine/language.h"

namespace tavo::shell {

class TSysInfo : public QDialog {
    Q_OBJECT
  public:
    struct Sources {
        std::function<Language()> language;
        std::function<std::optional<QFont>(const QFont&)> chooseFont;
        std::function<QChar()> decimalSeparator;
        QString programFolder;
    };
    TSysInfo(Sources sources, QWidget* parent = nullptr);

  public slots:
    void DriveComboBox1Change();
    void BitBtn1Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* Panel1;
    QPlainTextEdit* Memo1;
    QComboBox* DriveComboBox1;  // item data: the file system's root path
    QPushButton* BitBtn1;
    QPushButton* OKBttn;

    void listVolumes();

    Sources sources_;
};

}  // namespace tavo::shell

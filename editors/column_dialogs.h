#pragma once
// The listed element editor's three column dialogs: insert, delete and copy columns. Each
// asks for an amount and a column and keeps its values from one use to the next.
#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace tavo::ui {
class FrameSession;
}

namespace tavo::editors {

class TChenCotForm : public QDialog {
    Q_OBJECT
  public:
    explicit TChenCotForm(ui::FrameSession& frame, QWidget* parent = nullptr);

    QLabel* Socotchen;
    QSpinBox* SoCotCanChen;  // how many
    QLabel* ChenVaoSau;
    QSpinBox* ChenVaoSauCot;  // after which column (0: before the first)
    QPushButton* OKbttn;
    QPushButton* CancelBttn;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    ui::FrameSession& frame_;
};

class TXoaCotForm : public QDialog {
    Q_OBJECT
  public:
    explicit TXoaCotForm(ui::FrameSession& frame, QWidget* parent = nullptr);

    QLabel* SoCotXoa;
    QSpinBox* SoCotCanXoa;  // how many
    QLabel* FromColumn;
    QSpinBox* XoaTuCot;  // the first column to go
    QPushButton* OKBttn;
    QPushButton* CancelBttn;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    ui::FrameSession& frame_;
};

class TCopyColumn : public QDialog {
    Q_OBJECT
  public:
    explicit TCopyColumn(ui::FrameSession& frame, QWidget* parent = nullptr);

    QLabel* SoCotCanSaoLabel;
    QSpinBox* SoCotCanSao;  // how many
    QLabel* SaoTuCotLabel;
    QSpinBox* SaoTuCot;  // the first column
    QPushButton* OKBttn;
    QPushButton* CancelBttn;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    ui::FrameSession& frame_;
};

}  // namespace tavo::editors

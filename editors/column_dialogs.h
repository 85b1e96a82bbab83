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

    // The answer: how many columns, and after which column (0: before the first).
    int amount() const;
    int column() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* Socotchen;
    QSpinBox* SoCotCanChen;  // how many
    QLabel* ChenVaoSau;
    QSpinBox* ChenVaoSauCot;  // after which column (0: before the first)
    QPushButton* OKbttn;
    QPushButton* CancelBttn;

    ui::FrameSession& frame_;
};

class TXoaCotForm : public QDialog {
    Q_OBJECT
  public:
    explicit TXoaCotForm(ui::FrameSession& frame, QWidget* parent = nullptr);

    // The answer: how many columns, and the first column to go.
    int amount() const;
    int column() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* SoCotXoa;
    QSpinBox* SoCotCanXoa;  // how many
    QLabel* FromColumn;
    QSpinBox* XoaTuCot;  // the first column to go
    QPushButton* OKBttn;
    QPushButton* CancelBttn;

    ui::FrameSession& frame_;
};

class TCopyColumn : public QDialog {
    Q_OBJECT
  public:
    explicit TCopyColumn(ui::FrameSession& frame, QWidget* parent = nullptr);

    // The answer: how many columns, and the first column.
    int amount() const;
    int column() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* SoCotCanSaoLabel;
    QSpinBox* SoCotCanSao;  // how many
    QLabel* SaoTuCotLabel;
    QSpinBox* SaoTuCot;  // the first column
    QPushButton* OKBttn;
    QPushButton* CancelBttn;

    ui::FrameSession& frame_;
};

}  // namespace tavo::editors

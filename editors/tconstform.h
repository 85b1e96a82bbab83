#pragma once
// The constant element dialog: element name, variable name, value, and for information the
// order number and the elements the constant influences.
#include <QDialog>
#include <QStringList>

#include "editors/show_focus.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tavo::ui {
class FrameCanvasFont;
}

namespace tavo::editors {

// The texts the exchange puts into the dialog and reads back.
struct ConstElementFields {
    QString order;
    QString name;
    QString varName;
    QString value;
    QStringList influenceOn;  // items as influenceItem() makes them
};

class TConstForm : public QDialog {
    Q_OBJECT
  public:
    explicit TConstForm(ui::FrameCanvasFont& frame, QWidget* parent = nullptr);

    void fill(const ConstElementFields& fields);
    // The boxes' texts as typed (the list is not read back).
    ConstElementFields readBack() const;
    // The next showing starts in the variable name box (or the element name box) with its
    // text selected: that name was refused.
    void pointAtName(bool variableName);

  public slots:
    void FormActivate();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* TenYTLabel;
    QLineEdit* TenYeuTo;
    QLabel* TenHLabel;
    QLineEdit* TenHang;
    QLabel* GiaTriLabel;
    QLineEdit* Value;
    QLabel* STTLabel;
    QLineEdit* sothutu;
    QLabel* TacDongLenLabel;
    QListWidget* TacDongLen;
    QPushButton* CloseButton;

    ui::FrameCanvasFont& frame_;
    ShowFocus showFocus_;
};

}  // namespace tavo::editors

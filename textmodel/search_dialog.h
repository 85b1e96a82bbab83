#pragma once
// The modeless find dialog and, with replacing, the replace dialog of the text window.
#include <QDialog>
#include <QTextDocument>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavo::ui {
struct EditorTexts;
}

namespace tavo::textmodel {

class SearchDialog : public QDialog {
    Q_OBJECT
  public:
    SearchDialog(bool replacing, QWidget* parent);

    void setTexts(const ui::EditorTexts& texts);
    // Shows the dialog at a screen position with an empty search text.
    void showAt(const QPoint& position);

    QString searchText() const;
    QString replacementText() const;
    QTextDocument::FindFlags findFlags() const;

  signals:
    void findNext();
    void replaceOne();
    void replaceAll();

  private:
    bool replacing_;
    QLabel* searchLabel_;
    QLabel* replacementLabel_ = nullptr;
    QLineEdit* search_;
    QLineEdit* replacement_ = nullptr;
    QCheckBox* matchCase_;
    QCheckBox* wholeWord_;
    QPushButton* findNext_;
    QPushButton* replaceOne_ = nullptr;
    QPushButton* replaceAll_ = nullptr;
    QPushButton* close_;
};

}  // namespace tavo::textmodel

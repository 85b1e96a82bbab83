#pragma once
// A rich-text edit that refuses to grow beyond a number of characters. Typing stops at the
// limit and pasted or dropped text is cut to the room left, so the text never exceeds it.
#include <QTextEdit>

namespace tavo::textmodel {

class LimitedTextEdit : public QTextEdit {
    Q_OBJECT
  public:
    explicit LimitedTextEdit(QWidget* parent = nullptr);

    void setMaxLength(int length) { maxLength_ = length; }
    int maxLength() const { return maxLength_; }
    // Characters of the text, a line break counting as one.
    int length() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // How many characters may be inserted in place of the selection.
    int room() const;

    int maxLength_ = 5'000'000;
};

}  // namespace tavo::textmodel

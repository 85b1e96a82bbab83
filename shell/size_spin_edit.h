#pragma once
// A spin edit without bounds of its own that accepts any text, so that the main window
// can apply its own rules to whatever the user typed.
#include <QAbstractSpinBox>

class QLineEdit;

namespace tavo::shell {

class SizeSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
  public:
    explicit SizeSpinEdit(QWidget* parent = nullptr);

    QLineEdit* editor() const { return lineEdit(); }
    // The text read as an integer; 0 when it is not one.
    int value() const;
    // Sets the shown value without reporting a change.
    void setValueQuietly(int value);
    void setTextQuietly(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

  signals:
    // The text changed by typing or by the arrows.
    void changed();

  protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

  private:
    bool quiet_ = false;
};

}  // namespace tavo::shell

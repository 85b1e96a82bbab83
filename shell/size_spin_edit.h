#pragma once
// A spin edit without bounds of its own that accepts any text, so that the main window
// can apply its own rules to whatever the user typed. A typed value is reported once, when
// typing ends (Enter, the focus leaving, or a short pause), so that a window is not redrawn
// for every key of "150"; a step of the arrows is reported at once.
#include <QAbstractSpinBox>
#include <QTimer>

class QLineEdit;

namespace tavo::shell {

class SizeSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
  public:
    // How long typing may pause before the value is taken.
    static constexpr int kTypingPauseMs = 700;

    explicit SizeSpinEdit(QWidget* parent = nullptr);

    QLineEdit* editor() const { return lineEdit(); }
    // The text read as an integer; 0 when it is not one.
    int value() const;
    // Sets the shown value without reporting a change (a typed value not yet reported is
    // given up).
    void setValueQuietly(int value);
    void setTextQuietly(const QString& text);
    // Whether keys were typed that have not been reported yet.
    bool typing() const { return typing_; }
    // Reports a typed value now, as Enter does.
    void finishTyping();

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

  signals:
    // The first key of a typed value: the value will belong to whatever it is meant for
    // now, even if something else is chosen before typing ends.
    void typingStarted();
    // A value to apply: `typed` for a typed value whose typing ended, false for an arrow step.
    void changed(bool typed);

  protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

  private:
    void keyTyped();

    QTimer pause_;
    bool quiet_ = false;
    bool typing_ = false;
};

}  // namespace tavo::shell

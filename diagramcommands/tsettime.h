#pragma once
// The time frame dialog of the export and the run from a diagram: start, end and step,
// typed anew each time in the user's number format. It checks nothing itself.
#include <QDialog>
#include <optional>

#include "diagram/time_frame.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavo::ui {
class FrameSession;
}

namespace tavo::diagramcommands {

class TSetTime : public QDialog {
    Q_OBJECT
  public:
    explicit TSetTime(ui::FrameSession& frame, QWidget* parent = nullptr);

    // Shows the dialog modally through the prompts; the three texts as typed, or nothing
    // when it was cancelled or closed.
    std::optional<TimeFrameTexts> ask();
    TimeFrameTexts texts() const;

  public slots:
    // Empties the fields and sets the texts in the current language.
    void FormShow();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* TBegin;
    QLineEdit* StartT;
    QLabel* TEnd;
    QLineEdit* EndT;
    QLabel* TStep;
    QLineEdit* StepT;
    QPushButton* OKBttn;
    QPushButton* CancelBttn;

    ui::FrameSession& frame_;
};

}  // namespace tavo::diagramcommands

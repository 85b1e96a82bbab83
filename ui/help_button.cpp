#include "ui/help_button.h"

#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QShortcut>

#include "ui/frame_session.h"
#include "ui/texts_help.h"

namespace tavo::ui {

namespace {

// Sets the button's caption in the current language whenever the dialog is shown, as the
// dialogs set their own captions.
class CaptionOnShow : public QObject {
  public:
    CaptionOnShow(QPushButton* button, FrameSession& frame)
        : QObject(button), button_(button), frame_(frame) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            button_->setText(helpTexts(frame_.session().language).HelpButton);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QPushButton* button_;
    FrameSession& frame_;
};

}  // namespace

QPushButton* helpButton(QDialog& dialog, FrameSession& frame, const QString& topic) {
    auto* button = new QPushButton(&dialog);
    button->setObjectName(QStringLiteral("HelpButton"));
    button->setAutoDefault(false);
    button->setText(helpTexts(frame.session().language).HelpButton);
    dialog.installEventFilter(new CaptionOnShow(button, frame));
    QObject::connect(button, &QPushButton::clicked, &dialog,
                     [&frame, topic] { frame.showHelp(topic); });
    helpKey(dialog, frame, topic);
    return button;
}

void helpKey(QWidget& window, FrameSession& frame, const QString& topic) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    key->setObjectName(QStringLiteral("HelpKey"));
    QObject::connect(key, &QShortcut::activated, &window,
                     [&frame, topic] { frame.showHelp(topic); });
}

}  // namespace tavo::ui

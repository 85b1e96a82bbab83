#pragma once
// How a dialog offers its help page: a Help button and the F1 key, both asking the main
// window for the page of the dialog's topic (the topics are the help's table, see
// helpwindow/help_topics.h).
#include <QString>

class QDialog;
class QPushButton;
class QWidget;

namespace tavo::ui {

class FrameSession;

// The dialog's Help button, for the dialog to place in its layout. Its caption follows the
// language each time the dialog is shown; F1 anywhere in the dialog does what it does.
QPushButton* helpButton(QDialog& dialog, FrameSession& frame, const QString& topic);

// F1 anywhere in a window without a Help button of its own asks for the topic's page.
void helpKey(QWidget& window, FrameSession& frame, const QString& topic);

}  // namespace tavo::ui

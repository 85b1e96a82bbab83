#pragma once
// The texts of the help: its window, the Help button of the dialogs and of the messages, and
// the examples menu.
#include <QString>

#include "engine/language.h"

namespace tavo::ui {

struct HelpTexts {
    QString HelpButton;
    QString HelpWindowCaption;
    QString ContentsButton;
    QString BackButton;
    QString ForwardButton;
    QString ExamplesButton;
    // A help page that the program does not hold.
    QString PageMissing;
};

HelpTexts helpTexts(Language language);

}  // namespace tavo::ui

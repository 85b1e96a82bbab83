#pragma once
// The texts of the main window's small dialogs and of the buttons it puts on message boxes,
// in one language.
#include <QString>

namespace tavo::shell {

struct DialogTexts {
    // Message box and question buttons.
    QString Yes;
    QString No;
    QString Cancel;

    // The busy dialog at closing time.
    QString busy;
    QString wait;
    QString exitLosingData;

    // The save question and the overwrite question.
    QString saveFile;
    QString fileExists;
    QString overwrite;

    // The system information window.
    QString sysInfoTitle;
    QString close;

    // The file definition dialog and its two file dialogs.
    QString defineFiles;
    QString readModelFrom;
    QString search;
    QString saveResultsTo;
    QString resultsFile;
    QString saveResults;
    QString execute;
    QString chooseModelFile;
    QString defineResultsFile;
};

DialogTexts dialogTexts(bool vietnamese);

}  // namespace tavo::shell

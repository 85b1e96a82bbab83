#pragma once
#include <QString>

#include "engine/language.h"

namespace tavo::ui {

// Texts of the text model window and of its find and replace dialogs.
struct EditorTexts {
    // Terms
    QString EditorWindowCaption;
    QString statusbar1SoDong;
    QString FindDialogCaption;
    QString ReplaceDialogCaption;
    QString FindWhatLabel;
    QString ReplaceWithLabel;
    QString MatchCaseBox;
    QString WholeWordBox;
    QString FindNextButton;
    QString ReplaceButton;
    QString ReplaceAllButton;
    QString CloseButton;
    // Messages
    QString KhongTimThayStr;
    QString KhongMoDuocTep;
    QString LoiLuuTep;
};

void ThuatNguCauTuVEEditorWindow(EditorTexts& texts, Language language);
void ThongBaoVEEditorUnit(EditorTexts& texts, Language language);

}  // namespace tavo::ui

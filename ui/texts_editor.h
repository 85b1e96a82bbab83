#pragma once
#include <QString>

namespace tavo::ui {

// Texts of the text model window.
struct EditorTexts {
    // Terms
    QString EditorWindowCaption;
    QString statusbar1SoDong;
    // Messages
    QString KhongTimThayStr;
};

void ThuatNguCauTuVEEditorWindow(EditorTexts& texts, const QString& language);
void ThongBaoVEEditorUnit(EditorTexts& texts, const QString& language);

}  // namespace tavo::ui

#pragma once
#include <QString>

namespace tavo::ui {

// Texts of the about box.
struct AboutTexts {
    // Terms
    QString AboutCaption;
    QString AboutDescription;
    QString AboutVersion;
    QString AboutMaker;
    QString AboutCopyButton;
    QString AboutOKButton;
    // Messages
    QString AboutDaSaoThongTin;
};

void ThuatNguCauTuVEAboutUnit(AboutTexts& texts, const QString& language);
void ThongBaoVEAboutUnit(AboutTexts& texts, const QString& language);

}  // namespace tavo::ui

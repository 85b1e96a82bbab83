#pragma once
#include <QString>

#include "engine/language.h"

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

void ThuatNguCauTuVEAboutUnit(AboutTexts& texts, Language language);
void ThongBaoVEAboutUnit(AboutTexts& texts, Language language);

}  // namespace tavo::ui

#pragma once
#include <QString>

#include "engine/language.h"

namespace tavo::ui {

// Texts of the table window.
struct ResultsTexts {
    // Terms
    QString ResultsFormCaption;
    QString SaveDialog1titleLuDangexcel;
    QString SimFormStatusBar1Panels3Xuatraexcel;
    QString SimFormStatusBar1Panels3XuatraTXT;
    QString SaveDialog1titleLuDangTXT;
    // Messages
    QString LoiLuuVaoTepExcel;
    QString LoiLuuVaoTepVanBan;
    QString ResultsUnitLoiMoTep;
    QString ResultsUnitLoiLuuTep;
};

void ThuatNguCauTuVEResultsUnit(ResultsTexts& texts, Language language);
void ThongBaoVEResultsUnit(ResultsTexts& texts, Language language);

}  // namespace tavo::ui

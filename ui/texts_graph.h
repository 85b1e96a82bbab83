#pragma once
#include <QString>

#include "engine/language.h"

namespace tavo::ui {

// Texts of the graph window and of graph drawing.
struct GraphTexts {
    // Terms
    QString simformsimbitmapCaption;
    QString simformsimbitmapCaptionNoName;
    QString simformspinedit1GraphHint;
    QString simformspinedit2GraphHint;
    QString SimFormStatusBar1Panels3textDrawTimeGraph;
    QString SimFormStatusBar1Panels3textDrawPhaseGraph;
    QString paintbox1hintKichChuotTiepTucVeDoThi;
    QString paintbox1hintKichChuotNgungVeDoThi;
    QString paintbox1hintKichChuotTiepTucMoPhong;
    QString paintbox1hintKichChuotNgungMoPhong;
    // Messages
    QString LoiMoTep;
    QString LoiLuuTep;
    QString LoiVeDoThiThoiGian;
    QString KhongTheVeDoThiPha;
    QString LoiVeDoThiPha;
    // The sensitivity analysis refuses a range it could not finish: "%1" is the field's text
    // in the first; the others are complete.
    QString notAFloatingPointValue;
    QString sensitivityStepNotPositive;
    QString sensitivityTooManyRuns;
};

void ThuatNguCauTuVEsimbitmapWindow(GraphTexts& texts, Language language);
void ThongBaoVESimBitmap(GraphTexts& texts, Language language);

}  // namespace tavo::ui

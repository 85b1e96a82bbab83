#pragma once
// The graph dialog's captions in both languages; the dialog sets them whenever it is shown.
#include <QString>

#include "engine/language.h"

namespace tavo::graph {

struct GraphDialogTexts {
    QString caption;
    QString TimeGr, PhaseGr, Sensitivity;
    QString Label3, Label4, Label5;
    QString GroupBox1, IndividualScaleBttn, CommonScaleBttn;
    QString DanhSachThamSoLabel, ThamSoDuocChon, ToiThieu, ToiDa, BuocNhay;
    QString GroupBox2, SensiYes, SensiNo;
    QString OKButton, CancelButton;
    // The choice that keeps every run of an analysis on its time graph, and the legend's
    // line before the varied name.
    QString keepEarlierRuns, variedLegend;
};

GraphDialogTexts graphDialogTexts(Language language);

}  // namespace tavo::graph

#pragma once
#include <QString>

#include "engine/language.h"

namespace tavo::ui {

// Texts of the simulation diagram window, its check, export and run.
struct DiagramTexts {
    // Terms
    QString DiagramWindowCaption;
    QString StatebuttonHint;
    QString VarButtonHint;
    QString ListFunctionHint;
    QString ConstButtonHint;
    QString XoaButtonHint;
    QString ConectionHint;
    QString DanhdaudiemlienketHint;
    QString PhamViDiemNoiHint;
    QString SoThuTuButtonHint;
    QString ExportModelHint;
    QString CheckButtonHint;
    QString RunDiagramHint;
    QString TenBienTenYeuToHint;
    QString UndoButtonHint;
    QString simformspinedit1DiagramHint;
    QString simformspinedit2DiagramHint;
    QString NameOfElement;
    QString DauVaoFormCaption;     // the check's result window
    QString SaveDialog1Title;      // save-as of a diagram
    QString CloseSaveDialogTitle;  // the save dialog of the close question
    QString ExportDialogTitle;     // export to a text model
    // The time frame dialog of the export and the run.
    QString SetTimeCaption;
    QString TBegin;
    QString TEnd;
    QString TStep;
    QString SetTimeOKBttn;
    QString SetTimeCancelBttn;
    // Messages
    QString SoDoChuaHoanThien;      // refused run
    QString XuatSoDoChuaHoanThien;  // refused export
    QString LoiMoTep;
    QString LoiLuuTep;
    QString KhongLienKetVoiHang;
    QString KhongLienKetVoiYeuToLietKe;
    QString LienKetVongQuan;
    QString LienKetDaTonTai;
    QString LoiDuLieu;
    QString TrungTenVoiYeuTo;
    QString TrungTenVoiBien;
    // The element a refused name belongs to: %1 its number, %2 its name, %3 its variable.
    QString TrungTenChiTiet;
    // Lines of the completeness check: text before the name, text after it.
};

void ThuatNguCauTuVEDiagramWindow(DiagramTexts& texts, Language language);
void ThongBaoVESysElements(DiagramTexts& texts, Language language);

}  // namespace tavo::ui

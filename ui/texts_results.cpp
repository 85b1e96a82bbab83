#include "ui/texts_results.h"

#include "ui/language.h"

namespace tavo::ui {

void ThuatNguCauTuVEResultsUnit(ResultsTexts& t, const QString& language) {
    const bool vi = isVietnamese(language);
    t.ResultsFormCaption =
        vi ? QStringLiteral("Cửa sổ bảng - ") : QStringLiteral("Table window - ");
    t.SaveDialog1titleLuDangexcel = vi ? QStringLiteral("TAVO - Lưu dưới dạng tệp Excel")
                                       : QStringLiteral("TAVO - Save in Excel format");
    t.SimFormStatusBar1Panels3Xuatraexcel = vi ? QStringLiteral("Xuất bảng ra tệp Excel...")
                                               : QStringLiteral("Export table to Excel file...");
    t.SimFormStatusBar1Panels3XuatraTXT = vi ? QStringLiteral("Xuất bảng ra tệp văn bản trơn...")
                                             : QStringLiteral("Export table to a text file...");
    t.SaveDialog1titleLuDangTXT = vi ? QStringLiteral("TAVO - Lưu dưới dạng tệp văn bản trơn")
                                     : QStringLiteral("TAVO - Save in text format");
}

void ThongBaoVEResultsUnit(ResultsTexts& t, const QString& language) {
    const bool vi = isVietnamese(language);
    t.LoiLuuVaoTepExcel = vi ? QStringLiteral("Lỗi lưu vào tệp excel!")
                             : QStringLiteral("Error saving to an excel file!");
    t.LoiLuuVaoTepVanBan = vi ? QStringLiteral("Lỗi lưu vào tệp văn bản!")
                              : QStringLiteral("Error saving to a text file!");
    t.ResultsUnitLoiMoTep =
        vi ? QStringLiteral("Lỗi mở tệp!") : QStringLiteral("Error opening file!");
    t.ResultsUnitLoiLuuTep =
        vi ? QStringLiteral("Lỗi lưu tệp!") : QStringLiteral("Error saving file!");
}

}  // namespace tavo::ui

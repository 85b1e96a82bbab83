#include "ui/texts_results.h"

#include "ui/text_table.h"

namespace tavo::ui {

void ThuatNguCauTuVEResultsUnit(ResultsTexts& t, Language language) {
    static const TextRow<ResultsTexts> rows[] = {
        {&ResultsTexts::ResultsFormCaption, "Cửa sổ bảng - ", "Table window - "},
        {&ResultsTexts::SaveDialog1titleLuDangexcel, "TAVO - Lưu dưới dạng tệp Excel",
         "TAVO - Save in Excel format"},
        {&ResultsTexts::SimFormStatusBar1Panels3Xuatraexcel, "Xuất bảng ra tệp Excel...",
         "Export table to Excel file..."},
        {&ResultsTexts::SimFormStatusBar1Panels3XuatraTXT, "Xuất bảng ra tệp văn bản trơn...",
         "Export table to a text file..."},
        {&ResultsTexts::SaveDialog1titleLuDangTXT, "TAVO - Lưu dưới dạng tệp văn bản trơn",
         "TAVO - Save in text format"},
    };
    fillTexts(t, language, rows);
}

void ThongBaoVEResultsUnit(ResultsTexts& t, Language language) {
    static const TextRow<ResultsTexts> rows[] = {
        {&ResultsTexts::LoiLuuVaoTepExcel, "Lỗi lưu vào tệp excel!",
         "Error saving to an excel file!"},
        {&ResultsTexts::LoiLuuVaoTepVanBan, "Lỗi lưu vào tệp văn bản!",
         "Error saving to a text file!"},
        {&ResultsTexts::ResultsUnitLoiMoTep, "Lỗi mở tệp!", "Error opening file!"},
        {&ResultsTexts::ResultsUnitLoiLuuTep, "Lỗi lưu tệp!", "Error saving file!"},
    };
    fillTexts(t, language, rows);
}

}  // namespace tavo::ui

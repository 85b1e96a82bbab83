#include "ui/texts_editor.h"

#include "ui/text_table.h"

namespace tavo::ui {

void ThuatNguCauTuVEEditorWindow(EditorTexts& t, Language language) {
    static const TextRow<EditorTexts> rows[] = {
        {&EditorTexts::EditorWindowCaption, "Cửa sổ mô hình dạng văn bản - ",
         "Plain text model window - "},
        {&EditorTexts::statusbar1SoDong, "Số dòng: ", "Row count: "},
        {&EditorTexts::FindDialogCaption, "Tìm kiếm", "Find"},
        {&EditorTexts::ReplaceDialogCaption, "Tìm và thay thế", "Replace"},
        {&EditorTexts::FindWhatLabel, "Tìm:", "Find what:"},
        {&EditorTexts::ReplaceWithLabel, "Thay bằng:", "Replace with:"},
        {&EditorTexts::MatchCaseBox, "Phân biệt chữ hoa, chữ thường", "Match case"},
        {&EditorTexts::WholeWordBox, "Chỉ tìm nguyên từ", "Match whole word only"},
        {&EditorTexts::FindNextButton, "Tìm tiếp", "Find next"},
        {&EditorTexts::ReplaceButton, "Thay thế", "Replace"},
        {&EditorTexts::ReplaceAllButton, "Thay thế tất cả", "Replace all"},
        {&EditorTexts::CloseButton, "Đóng", "Close"},
    };
    fillTexts(t, language, rows);
}

void ThongBaoVEEditorUnit(EditorTexts& t, Language language) {
    static const TextRow<EditorTexts> rows[] = {
        {&EditorTexts::KhongTimThayStr, "Không tìm thấy dãy ký tự: ", "Could not find string: "},
        {&EditorTexts::KhongMoDuocTep, "Không mở được tệp: ", "Cannot open file: "},
        {&EditorTexts::LoiLuuTep, "Lỗi lưu tệp!", "Error saving file!"},
    };
    fillTexts(t, language, rows);
}

}  // namespace tavo::ui

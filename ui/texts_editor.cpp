#include "ui/texts_editor.h"

#include "ui/language.h"

namespace tavo::ui {

void ThuatNguCauTuVEEditorWindow(EditorTexts& t, const QString& language) {
    const bool vi = isVietnamese(language);
    t.EditorWindowCaption = vi ? QStringLiteral("Cửa sổ mô hình dạng văn bản - ")
                               : QStringLiteral("Plain text model window - ");
    t.statusbar1SoDong = vi ? QStringLiteral("Số dòng: ") : QStringLiteral("Row count: ");
    t.FindDialogCaption = vi ? QStringLiteral("Tìm kiếm") : QStringLiteral("Find");
    t.ReplaceDialogCaption = vi ? QStringLiteral("Tìm và thay thế") : QStringLiteral("Replace");
    t.FindWhatLabel = vi ? QStringLiteral("Tìm:") : QStringLiteral("Find what:");
    t.ReplaceWithLabel = vi ? QStringLiteral("Thay bằng:") : QStringLiteral("Replace with:");
    t.MatchCaseBox =
        vi ? QStringLiteral("Phân biệt chữ hoa, chữ thường") : QStringLiteral("Match case");
    t.WholeWordBox =
        vi ? QStringLiteral("Chỉ tìm nguyên từ") : QStringLiteral("Match whole word only");
    t.FindNextButton = vi ? QStringLiteral("Tìm tiếp") : QStringLiteral("Find next");
    t.ReplaceButton = vi ? QStringLiteral("Thay thế") : QStringLiteral("Replace");
    t.ReplaceAllButton = vi ? QStringLiteral("Thay thế tất cả") : QStringLiteral("Replace all");
    t.CloseButton = vi ? QStringLiteral("Đóng") : QStringLiteral("Close");
}

void ThongBaoVEEditorUnit(EditorTexts& t, const QString& language) {
    const bool vi = isVietnamese(language);
    t.KhongTimThayStr = vi ? QStringLiteral("Không tìm thấy dãy ký tự: ")
                           : QStringLiteral("Could not find string: ");
    t.KhongMoDuocTep =
        vi ? QStringLiteral("Không mở được tệp: ") : QStringLiteral("Cannot open file: ");
    t.LoiLuuTep = vi ? QStringLiteral("Lỗi lưu tệp!") : QStringLiteral("Error saving file!");
}

}  // namespace tavo::ui

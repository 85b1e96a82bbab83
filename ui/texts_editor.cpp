#include "texts_editor.h"

namespace tavo::ui {

namespace {
bool vietnamese(const QString& language) { return language == QStringLiteral("Vietnamese"); }
}  // namespace

void ThuatNguCauTuVEEditorWindow(EditorTexts& t, const QString& language) {
    const bool vi = vietnamese(language);
    t.EditorWindowCaption = vi ? QStringLiteral("Cửa sổ mô hình dạng văn bản - ")
                               : QStringLiteral("Plain text model window - ");
    t.statusbar1SoDong = vi ? QStringLiteral("Số dòng: ") : QStringLiteral("Row count: ");
}

void ThongBaoVEEditorUnit(EditorTexts& t, const QString& language) {
    t.KhongTimThayStr = vietnamese(language) ? QStringLiteral("Không tìm thấy dãy ký tự: ")
                                             : QStringLiteral("Could not find string: ");
}

}  // namespace tavo::ui

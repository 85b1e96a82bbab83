#include "ui/texts_files.h"

#include "ui/language.h"

namespace tavo::ui {

void ThongBaoVEFiles(FileTexts& t, const QString& language) {
    const bool vi = isVietnamese(language);
    t.TepKhongTonTai = vi ? QStringLiteral("không tìm thấy tệp") : QStringLiteral("file not found");
    t.KhongPhaiTep =
        vi ? QStringLiteral("đây không phải là một tệp") : QStringLiteral("not a file");
    t.KhongCoQuyenDoc = vi ? QStringLiteral("không có quyền đọc tệp")
                           : QStringLiteral("no permission to read the file");
    t.KhongPhaiTepLoaiNay = vi ? QStringLiteral("không phải tệp thuộc loại này")
                               : QStringLiteral("not a file of this kind");
    t.TepHongTaiByte = vi ? QStringLiteral("tệp bị hỏng tại byte %1")
                          : QStringLiteral("the file is damaged at byte %1");
}

}  // namespace tavo::ui

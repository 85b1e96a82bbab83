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
    t.MoBanKhoiPhuc = vi ? QStringLiteral(
                               "Lần trước TAVO đã kết thúc khi còn tài liệu chưa lưu. Có bản khôi "
                               "phục của:\n%1\n\nCó: mở lại từng tài liệu trong cửa sổ của nó.\n"
                               "Không: xóa các bản khôi phục.\nThôi bỏ: hỏi lại lần sau.")
                         : QStringLiteral(
                               "TAVO last ended while documents had unsaved changes. There are "
                               "recovery copies of:\n%1\n\nYes: open each again in its window.\n"
                               "No: discard the recovery copies.\nCancel: ask at the next start.");
    t.TaiLieuChuaDatTen =
        vi ? QStringLiteral("(tài liệu chưa đặt tên)") : QStringLiteral("(untitled document)");
}

}  // namespace tavo::ui

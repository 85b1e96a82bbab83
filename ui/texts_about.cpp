#include "ui/texts_about.h"

#include "ui/language.h"

namespace tavo::ui {

void ThuatNguCauTuVEAboutUnit(AboutTexts& t, const QString& language) {
    const bool vi = isVietnamese(language);
    t.AboutCaption = vi ? QStringLiteral("TAVO - Tác giả") : QStringLiteral("TAVO - Author");
    t.AboutDescription = vi ? QStringLiteral("Mô hình hóa và mô phỏng động lực học hệ thống")
                            : QStringLiteral("System dynamics modelling and simulation");
    t.AboutVersion = vi ? QStringLiteral("Phiên bản ") : QStringLiteral("Version ");
    t.AboutMaker = vi ? QStringLiteral("Nhóm phát triển TAVO, Hà Nội, Việt Nam")
                      : QStringLiteral("The TAVO development group, Hanoi, Vietnam");
    t.AboutCopyButton = vi ? QStringLiteral("Sao thông tin") : QStringLiteral("Copy details");
    t.AboutOKButton = vi ? QStringLiteral("Đóng lại") : QStringLiteral("Close");
}

void ThongBaoVEAboutUnit(AboutTexts& t, const QString& language) {
    t.AboutDaSaoThongTin =
        isVietnamese(language)
            ? QStringLiteral("Đã sao thông tin phiên bản vào bảng trung chuyển.")
            : QStringLiteral("The version details were copied to the clipboard.");
}

}  // namespace tavo::ui

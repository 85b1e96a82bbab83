#include "ui/texts_about.h"

#include "ui/text_table.h"

namespace tavo::ui {

void ThuatNguCauTuVEAboutUnit(AboutTexts& t, Language language) {
    static const TextRow<AboutTexts> rows[] = {
        {&AboutTexts::AboutCaption, "TAVO - Tác giả", "TAVO - Author"},
        {&AboutTexts::AboutDescription, "Mô hình hóa và mô phỏng động lực học hệ thống",
         "System dynamics modelling and simulation"},
        {&AboutTexts::AboutVersion, "Phiên bản ", "Version "},
        {&AboutTexts::AboutMaker, "Nhóm phát triển TAVO, Hà Nội, Việt Nam",
         "The TAVO development group, Hanoi, Vietnam"},
        {&AboutTexts::AboutCopyButton, "Sao thông tin", "Copy details"},
        {&AboutTexts::AboutOKButton, "Đóng lại", "Close"},
    };
    fillTexts(t, language, rows);
}

void ThongBaoVEAboutUnit(AboutTexts& t, Language language) {
    static const TextRow<AboutTexts> rows[] = {
        {&AboutTexts::AboutDaSaoThongTin, "Đã sao thông tin phiên bản vào bảng trung chuyển.",
         "The version details were copied to the clipboard."},
    };
    fillTexts(t, language, rows);
}

}  // namespace tavo::ui

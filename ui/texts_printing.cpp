#include "ui/texts_printing.h"

#include "ui/language.h"

namespace tavo::ui {

void ThongBaoVEPrinting(PrintTexts& t, const QString& language) {
    const bool vi = isVietnamese(language);
    t.LoiIn = vi ? QStringLiteral("Lỗi in!") : QStringLiteral("Error printing!");
    t.LoiInChuaCoMayIn = vi ? QStringLiteral("Chưa có máy in nào được cài đặt.")
                            : QStringLiteral("No printer is set up.");
    t.LoiInKhongGhiDuocTep =
        vi ? QStringLiteral("Không ghi được tệp: ") : QStringLiteral("Cannot write the file: ");
    t.LoiInMayInKhongNhan = vi ? QStringLiteral("Máy in không nhận bản in: ")
                               : QStringLiteral("The printer did not take the print: ");
}

}  // namespace tavo::ui

#include "ui/texts_graph.h"

#include "ui/language.h"

namespace tavo::ui {

void ThuatNguCauTuVEsimbitmapWindow(GraphTexts& t, const QString& language) {
    const bool vi = isVietnamese(language);
    t.simformsimbitmapCaption =
        vi ? QStringLiteral("Cửa sổ đồ thị - ") : QStringLiteral("Graph window - ");
    t.simformsimbitmapCaptionNoName =
        vi ? QStringLiteral("Cửa sổ đồ thị - không tên") : QStringLiteral("Graph window - No Name");
    t.simformspinedit1GraphHint = vi ? QStringLiteral("Tăng/Giảm chiều cao đồ thị")
                                     : QStringLiteral("Increase/Reduce graph height");
    t.simformspinedit2GraphHint = vi ? QStringLiteral("Tăng/Giảm chiều rộng đồ thị")
                                     : QStringLiteral("Increase/Reduce graph width");
    t.SimFormStatusBar1Panels3textDrawTimeGraph =
        vi ? QStringLiteral("Vẽ đồ thị thời gian...") : QStringLiteral("Drawing time graph...");
    t.SimFormStatusBar1Panels3textDrawPhaseGraph =
        vi ? QStringLiteral("Vẽ đồ thị pha...") : QStringLiteral("Drawing phase graph...");
    t.paintbox1hintKichChuotTiepTucVeDoThi =
        vi ? QStringLiteral("Kích chuột để tiếp tục vẽ đồ thị")
           : QStringLiteral("Click mouse to continue drawing graph");
    t.paintbox1hintKichChuotNgungVeDoThi = vi ? QStringLiteral("Kích chuột để ngừng vẽ đồ thị")
                                              : QStringLiteral("Click mouse to stop drawing graph");
    t.paintbox1hintKichChuotTiepTucMoPhong =
        vi ? QStringLiteral("Kích chuột để tiếp tục mô phỏng")
           : QStringLiteral("Click mouse to continue sensitive analysis");
    // Worded like its "continue" partner so the two hints read as a pair.
    t.paintbox1hintKichChuotNgungMoPhong =
        vi ? QStringLiteral("Kích chuột để ngừng mô phỏng")
           : QStringLiteral("Click mouse to stop sensitive analysis");
}

void ThongBaoVESimBitmap(GraphTexts& t, const QString& language) {
    const bool vi = isVietnamese(language);
    t.LoiMoTep = vi ? QStringLiteral("Lỗi mở tệp!") : QStringLiteral("Error opening file!");
    t.LoiLuuTep = vi ? QStringLiteral("Lỗi lưu tệp!") : QStringLiteral("Error saving file!");
    t.LoiVeDoThiThoiGian = vi ? QStringLiteral("Lỗi vẽ đồ thị thời gian!")
                              : QStringLiteral("Error drawing time graph!");
    t.KhongTheVeDoThiPha =
        vi ? QStringLiteral("Không thể vẽ đồ thị pha vì một yếu tố không đổi!")
           : QStringLiteral("Can not draw graph when one component is constant!");
    t.LoiVeDoThiPha =
        vi ? QStringLiteral("Lỗi vẽ đồ thị pha!") : QStringLiteral("Error drawing phase graph!");
    t.notAFloatingPointValue = vi ? QStringLiteral("'%1' không phải là một số thực hợp lệ")
                                  : QStringLiteral("'%1' is not a valid floating point value");
    t.sensitivityStepNotPositive =
        vi ? QStringLiteral("Bước nhảy của phân tích độ nhạy phải lớn hơn 0!")
           : QStringLiteral("The step of the sensitivity analysis must be greater than 0!");
    t.sensitivityTooManyRuns =
        vi ? QStringLiteral(
                 "Phân tích độ nhạy sẽ cần hơn 10.000 lần chạy mô hình: hãy chọn "
                 "bước nhảy lớn hơn hoặc khoảng giá trị hẹp hơn!")
           : QStringLiteral(
                 "The sensitivity analysis would need more than 10,000 runs of the "
                 "model: choose a larger step or a narrower range!");
}

}  // namespace tavo::ui

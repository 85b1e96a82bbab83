#include "texts_graph.h"

#include "language.h"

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
}

}  // namespace tavo::ui

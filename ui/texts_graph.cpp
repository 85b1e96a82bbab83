#include "ui/texts_graph.h"

#include "ui/text_table.h"

namespace tavo::ui {

void ThuatNguCauTuVEsimbitmapWindow(GraphTexts& t, Language language) {
    static const TextRow<GraphTexts> rows[] = {
        {&GraphTexts::simformsimbitmapCaption, "Cửa sổ đồ thị - ", "Graph window - "},
        {&GraphTexts::simformsimbitmapCaptionNoName, "Cửa sổ đồ thị - không tên",
         "Graph window - No Name"},
        {&GraphTexts::simformspinedit1GraphHint, "Tăng/Giảm chiều cao đồ thị",
         "Increase/Reduce graph height"},
        {&GraphTexts::simformspinedit2GraphHint, "Tăng/Giảm chiều rộng đồ thị",
         "Increase/Reduce graph width"},
        {&GraphTexts::SimFormStatusBar1Panels3textDrawTimeGraph, "Vẽ đồ thị thời gian...",
         "Drawing time graph..."},
        {&GraphTexts::SimFormStatusBar1Panels3textDrawPhaseGraph, "Vẽ đồ thị pha...",
         "Drawing phase graph..."},
        {&GraphTexts::paintbox1hintKichChuotTiepTucVeDoThi, "Kích chuột để tiếp tục vẽ đồ thị",
         "Click mouse to continue drawing graph"},
        {&GraphTexts::paintbox1hintKichChuotNgungVeDoThi, "Kích chuột để ngừng vẽ đồ thị",
         "Click mouse to stop drawing graph"},
        {&GraphTexts::paintbox1hintKichChuotTiepTucMoPhong, "Kích chuột để tiếp tục mô phỏng",
         "Click mouse to continue sensitive analysis"},
        // Worded like its "continue" partner so the two hints read as a pair.
        {&GraphTexts::paintbox1hintKichChuotNgungMoPhong, "Kích chuột để ngừng mô phỏng",
         "Click mouse to stop sensitive analysis"},
    };
    fillTexts(t, language, rows);
}

void ThongBaoVESimBitmap(GraphTexts& t, Language language) {
    static const TextRow<GraphTexts> rows[] = {
        {&GraphTexts::LoiMoTep, "Lỗi mở tệp!", "Error opening file!"},
        {&GraphTexts::LoiLuuTep, "Lỗi lưu tệp!", "Error saving file!"},
        {&GraphTexts::LoiVeDoThiThoiGian, "Lỗi vẽ đồ thị thời gian!", "Error drawing time graph!"},
        {&GraphTexts::KhongTheVeDoThiPha, "Không thể vẽ đồ thị pha vì một yếu tố không đổi!",
         "Can not draw graph when one component is constant!"},
        {&GraphTexts::LoiVeDoThiPha, "Lỗi vẽ đồ thị pha!", "Error drawing phase graph!"},
        {&GraphTexts::notAFloatingPointValue, "'%1' không phải là một số thực hợp lệ",
         "'%1' is not a valid floating point value"},
        {&GraphTexts::sensitivityStepNotPositive, "Bước nhảy của phân tích độ nhạy phải lớn hơn 0!",
         "The step of the sensitivity analysis must be greater than 0!"},
        {&GraphTexts::sensitivityTooManyRuns,
         "Phân tích độ nhạy sẽ cần hơn 10.000 lần chạy mô hình: hãy chọn "
         "bước nhảy lớn hơn hoặc khoảng giá trị hẹp hơn!",
         "The sensitivity analysis would need more than 10,000 runs of the "
         "model: choose a larger step or a narrower range!"},
    };
    fillTexts(t, language, rows);
}

}  // namespace tavo::ui

#include "ui/texts_diagram.h"

#include "ui/text_table.h"

namespace tavo::ui {

void ThuatNguCauTuVEDiagramWindow(DiagramTexts& t, Language language) {
    static const TextRow<DiagramTexts> rows[] = {
        {&DiagramTexts::DiagramWindowCaption, "Sơ đồ mô phỏng - ", "Simulation Diagram - "},
        {&DiagramTexts::StatebuttonHint, "Yếu tố trạng thái", "State element"},
        {&DiagramTexts::VarButtonHint, "Yếu tố trung gian", "Intermediate element"},
        {&DiagramTexts::ListFunctionHint, "Yếu tố liệt kê", "Listed element"},
        {&DiagramTexts::ConstButtonHint, "Yếu tố không đổi", "Constant element"},
        {&DiagramTexts::XoaButtonHint, "Xóa", "Delete"},
        {&DiagramTexts::ConectionHint, "Đường liên kết", "Draw a conection"},
        {&DiagramTexts::DanhdaudiemlienketHint, "Hiển thị/Bỏ khong liên kết",
         "Display/Not display the conection circle"},
        {&DiagramTexts::PhamViDiemNoiHint, "Thay đổi kích thước khong liên kết",
         "Change the size of the conection circle"},
        {&DiagramTexts::SoThuTuButtonHint, "Hiển thị/Bỏ số thứ tự yếu tố",
         "Display/Not display the element number"},
        {&DiagramTexts::ExportModelHint, "Xuất mô hình ra tệp văn bản", "Export the model "},
        {&DiagramTexts::CheckButtonHint, "Kiểm tra tính hoàn thiện của sơ đồ mô phỏng",
         "Check the correctness of the simulation model"},
        {&DiagramTexts::RunDiagramHint, "Chạy mô hình từ sơ đồ mô phỏng",
         "Run model in the simulation Diagram"},
        {&DiagramTexts::TenBienTenYeuToHint, "Hiển thị tên/tên biến của yếu tố",
         "Display element/variable name"},
        {&DiagramTexts::UndoButtonHint, "Đảo ngược", "Undo"},
        {&DiagramTexts::simformspinedit1DiagramHint, "Tăng/Giảm chiều cao sơ đồ",
         "Increase/Reduce diagram height"},
        {&DiagramTexts::simformspinedit2DiagramHint, "Tăng/Giảm chiều rộng sơ đồ",
         "Increase/Reduce diagram width"},
        {&DiagramTexts::NameOfElement, "Yếu tố ", "Element "},
        {&DiagramTexts::DauVaoFormCaption, "TAVO - Kết quả kiểm tra sơ đồ mô phỏng",
         "TAVO - Results of checking the simulation diagram"},
        {&DiagramTexts::SaveDialog1Title, "Lưu tệp", "Save to file"},
        {&DiagramTexts::CloseSaveDialogTitle, "Lưu tệp", "Lưu tệp"},
        {&DiagramTexts::ExportDialogTitle,
         "Xuất mô hình từ sơ đồ mô phỏng sang mô hình dạng tệp văn bản",
         "Export the model from the simulation diagram to a text file"},
        {&DiagramTexts::SetTimeCaption, "TAVO - Xác định khung thời gian cho mô hình",
         "TAVO - Set time frame of the model"},
        {&DiagramTexts::TBegin, "Thời điểm bắt đầu", "Begin time"},
        {&DiagramTexts::TEnd, "Thời điểm cuối", "End time"},
        {&DiagramTexts::TStep, "Bước thời gian", "Time step"},
        {&DiagramTexts::SetTimeOKBttn, "Tiếp tục", "Proceed"},
        {&DiagramTexts::SetTimeCancelBttn, "Thôi bỏ", "Cancel"},
    };
    fillTexts(t, language, rows);
}

void ThongBaoVESysElements(DiagramTexts& t, Language language) {
    static const TextRow<DiagramTexts> rows[] = {
        {&DiagramTexts::SoDoChuaHoanThien, "Sơ đồ mô phỏng chưa hoàn thiện",
         "Simulation scheme is not complete!"},
        {&DiagramTexts::XuatSoDoChuaHoanThien, "Sơ đồ mô phỏng chưa hoàn thiện",
         "The simulation diagram is not complete"},
        {&DiagramTexts::LoiMoTep, "Lỗi mở tệp!", "Error opening file!"},
        {&DiagramTexts::LoiLuuTep, "Lỗi lưu tệp!", "Error saving file!"},
        {&DiagramTexts::KhongLienKetVoiHang, "Không liên kết với hằng được",
         "Can not link to a constant element..."},
        {&DiagramTexts::KhongLienKetVoiYeuToLietKe, "Không liên kết với yếu tố liệt kê được",
         "Can not link to a listed element..."},
        {&DiagramTexts::LienKetVongQuan, "Liên kết vòng quẩn!", "Circular link!"},
        {&DiagramTexts::LienKetDaTonTai, "Liên kết đã tồn tại!", "Link already exists!"},
        {&DiagramTexts::LoiDuLieu, "Lỗi dữ liệu!", "Data error!"},
        {&DiagramTexts::TrungTenVoiYeuTo,
         "Trùng tên với yếu tố: ", "Duplicate name with element: "},
        {&DiagramTexts::TrungTenVoiBien, "Trùng tên với biến: ", "Duplicate name with variable: "},
        {&DiagramTexts::TrungTenChiTiet, "Yếu tố %1: tên yếu tố \"%2\", tên biến \"%3\"",
         "Element %1: element name \"%2\", variable name \"%3\""},
    };
    fillTexts(t, language, rows);
}

}  // namespace tavo::ui

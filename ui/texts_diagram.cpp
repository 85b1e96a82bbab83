#include "ui/texts_diagram.h"

#include "ui/language.h"

namespace tavo::ui {

namespace {

QString pick(bool vi, const char* vietnameseText, const char* englishText) {
    return QString::fromUtf8(vi ? vietnameseText : englishText);
}
}  // namespace

void ThuatNguCauTuVEDiagramWindow(DiagramTexts& t, const QString& language) {
    const bool vi = isVietnamese(language);
    t.DiagramWindowCaption = pick(vi, "Sơ đồ mô phỏng - ", "Simulation Diagram - ");
    t.StatebuttonHint = pick(vi, "Yếu tố trạng thái", "State element");
    t.VarButtonHint = pick(vi, "Yếu tố trung gian", "Intermediate element");
    t.ListFunctionHint = pick(vi, "Yếu tố liệt kê", "Listed element");
    t.ConstButtonHint = pick(vi, "Yếu tố không đổi", "Constant element");
    t.XoaButtonHint = pick(vi, "Xóa", "Delete");
    t.ConectionHint = pick(vi, "Đường liên kết", "Draw a conection");
    t.DanhdaudiemlienketHint =
        pick(vi, "Hiển thị/Bỏ khong liên kết", "Display/Not display the conection circle");
    t.PhamViDiemNoiHint =
        pick(vi, "Thay đổi kích thước khong liên kết", "Change the size of the conection circle");
    t.SoThuTuButtonHint =
        pick(vi, "Hiển thị/Bỏ số thứ tự yếu tố", "Display/Not display the element number");
    t.ExportModelHint = pick(vi, "Xuất mô hình ra tệp văn bản", "Export the model ");
    t.CheckButtonHint = pick(vi, "Kiểm tra tính hoàn thiện của sơ đồ mô phỏng",
                             "Check the correctness of the simulation model");
    t.RunDiagramHint =
        pick(vi, "Chạy mô hình từ sơ đồ mô phỏng", "Run model in the simulation Diagram");
    t.TenBienTenYeuToHint =
        pick(vi, "Hiển thị tên/tên biến của yếu tố", "Display element/variable name");
    t.UndoButtonHint = pick(vi, "Đảo ngược", "Undo");
    t.simformspinedit1DiagramHint =
        pick(vi, "Tăng/Giảm chiều cao sơ đồ", "Increase/Reduce diagram height");
    t.simformspinedit2DiagramHint =
        pick(vi, "Tăng/Giảm chiều rộng sơ đồ", "Increase/Reduce diagram width");
    t.NameOfElement = pick(vi, "Yếu tố ", "Element ");
    t.DauVaoFormCaption = pick(vi, "TAVO - Kết quả kiểm tra sơ đồ mô phỏng",
                               "TAVO - Results of checking the simulation diagram");
    t.SaveDialog1Title = pick(vi, "Lưu tệp", "Save to file");
    t.CloseSaveDialogTitle = pick(vi, "Lưu tệp", "Lưu tệp");
    t.ExportDialogTitle = pick(vi, "Xuất mô hình từ sơ đồ mô phỏng sang mô hình dạng tệp văn bản",
                               "Export the model from the simulation diagram to a text file");
    t.SetTimeCaption = pick(vi, "TAVO - Xác định khung thời gian cho mô hình",
                            "TAVO - Set time frame of the model");
    t.TBegin = pick(vi, "Thời điểm bắt đầu", "Begin time");
    t.TEnd = pick(vi, "Thời điểm cuối", "End time");
    t.TStep = pick(vi, "Bước thời gian", "Time step");
    t.SetTimeOKBttn = pick(vi, "Tiếp tục", "Proceed");
    t.SetTimeCancelBttn = pick(vi, "Thôi bỏ", "Cancel");
}

void ThongBaoVESysElements(DiagramTexts& t, const QString& language) {
    const bool vi = isVietnamese(language);
    t.SoDoChuaHoanThien =
        pick(vi, "Sơ đồ mô phỏng chưa hoàn thiện", "Simulation scheme is not complete!");
    t.XuatSoDoChuaHoanThien =
        pick(vi, "Sơ đồ mô phỏng chưa hoàn thiện", "The simulation diagram is not complete");
    t.LoiMoTep = pick(vi, "Lỗi mở tệp!", "Error opening file!");
    t.LoiLuuTep = pick(vi, "Lỗi lưu tệp!", "Error saving file!");
    t.KhongLienKetVoiHang =
        pick(vi, "Không liên kết với hằng được", "Can not link to a constant element...");
    t.KhongLienKetVoiYeuToLietKe =
        pick(vi, "Không liên kết với yếu tố liệt kê được", "Can not link to a listed element...");
    t.LienKetVongQuan = pick(vi, "Liên kết vòng quẩn!", "Circular link!");
    t.LienKetDaTonTai = pick(vi, "Liên kết đã tồn tại!", "Link already exists!");
    t.LoiDuLieu = pick(vi, "Lỗi dữ liệu!", "Data error!");
    t.TrungTenVoiYeuTo = pick(vi, "Trùng tên với yếu tố: ", "Duplicate name with element: ");
    t.TrungTenVoiBien = pick(vi, "Trùng tên với biến: ", "Duplicate name with variable: ");
    t.TrungTenChiTiet = pick(vi, "Yếu tố %1: tên yếu tố \"%2\", tên biến \"%3\"",
                             "Element %1: element name \"%2\", variable name \"%3\"");
}

}  // namespace tavo::ui

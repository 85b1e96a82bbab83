#include "engine/texts.h"

namespace tavo {

void ThongBaoVEsimunit(SimunitMessages& t, std::string_view language) {
    if (isVietnamese(language)) {
        t.LoiKhaiBaoYeuToLietKe = "Lỗi khai báo yếu tố liệt kê: ";
        t.LoiKhungThoiGianTrongTepMoHinh = "Lỗi khai báo khung thời gian trong tệp mô hình";
        t.LoiKhungMoHinh = "Lỗi khung mô hình";
        t.LoiKhaiBaoYeuTo = "Lỗi khai báo yếu tố";
        t.LoiKhaiBaoMoHinh = "Lỗi khai báo mô hình!";
        t.LoiTepMoHinh = "Lỗi tệp mô hình!";
        t.LoiCongThuc = "Lỗi công thức!";
        t.LoiBieuThucDaiSo = "Lỗi biểu thức đại số!";
        t.LoiBieuThucTuongQuan = "Lỗi biểu thức tương quan!";
        t.LoiBieuThucTrongNgoac = "Lỗi biểu thức trong ngoặc!";
        t.LoiBieuThucLoGic = "Lỗi biểu thức lô-gich!";
        t.LoiTinhHamSo = "Lỗi tính hàm số";
        t.LoiChiaCho0 = "Lỗi chia cho 0!";
        t.KhongDocDuocTepMoHinh = "Không đọc được tệp mô hình!";
        t.LoiDuaKetQuaRaBang = "Lỗi đưa kết quả ra bảng!";
        t.DeNghiDongHetCuaSoCon = "Đề nghị đóng hết cửa sổ con rồi mở lại!";
    } else {
        t.LoiKhaiBaoYeuToLietKe = "Error in listed element declaration!";
        t.LoiKhungThoiGianTrongTepMoHinh = "Error in time frame of the model file!";
        t.LoiKhungMoHinh = "Error in model frame!";
        t.LoiKhaiBaoYeuTo = "Error in element declaration!";
        t.LoiKhaiBaoMoHinh = "Error in the model declaration!";
        t.LoiTepMoHinh = "Error in model file!";
        t.LoiCongThuc = "Error in formula!";
        t.LoiBieuThucDaiSo = "Error in algebraic expression!";
        t.LoiBieuThucTuongQuan = "Error in relational expression!";
        t.LoiBieuThucTrongNgoac = "Error in expression in the brackets!";
        t.LoiBieuThucLoGic = "Error in logical expression";
        t.LoiTinhHamSo = "Error in function calculating!";
        t.LoiChiaCho0 = "Division by zero!";
        t.KhongDocDuocTepMoHinh = "Can not read the model file!";
        t.LoiDuaKetQuaRaBang = "Error in displaying results in table window";
        t.DeNghiDongHetCuaSoCon = "Please close all windows then open again";
    }
}

void ThuatNguCauTuVEsimunit(SimunitTerms& t, std::string_view language) {
    const bool vi = isVietnamese(language);
    t.Caption = "Veltaro";
    t.dfName = vi ? "Không tên" : "No name";
    t.statusbar0ThoiGianLamViec = vi ? "Thời gian làm việc: " : "Working time: ";
    t.statusbar1SoDong = vi ? "Số dòng: " : "Row number: ";
    t.statusbar2SoCot = vi ? "Số cột: " : "Column number: ";
    t.statusbar1Trong.clear();
    t.statusbar2Trong.clear();
    t.StatusBar3Trong.clear();
    t.StatusBar3DangTinhToan = vi ? "Tính toán mô hình..." : "Model calculation...";
    t.StatusBar3DuaKQRaBang = vi ? "Đưa kết quả ra bảng..." : "Display results in a table...";
    t.StatusBar3LuuKQVaoTep = vi ? "Lưu kết quả vào tệp..." : "Save results to a file...";
    t.SimFormStatusBar1Panels3DangMoTep = vi ? "Đang mở tệp..." : "Opening a file...";
    t.SimFormStatusBar1Panels3DangLuuTep = vi ? "Đang lưu tệp..." : "Saving file...";
    t.BitmapFormCaption_KhongTen = vi ? "Cửa sổ đồ thị - Không tên" : "Bitmap form - No name";
    t.opendialog1title = vi ? "Mở tệp" : "Open a file";
    t.savedialog1title = vi ? "Lưu vào tệp" : "Save to file";
    t.DaCoTep = vi ? "Đã có tệp: \"" : "File exists: \"";
    t.ThayTheTep = vi ? "\"! Thay thế?" : "\"! Replace?";
    t.ResultsFormCaptionNoname = vi ? "Cửa sổ bảng - Không tên" : "Table window - No name";
    t.cells01BuocTinhToan = vi ? "Bước tính toán" : "Calculation step";
    t.cells11ThoiGian = vi ? "Thời gian" : "Time";
    t.cells02BieuThuc = vi ? "Biểu thức =>" : "Expression =>";
    t.cells03GiaTriBanDau = vi ? "Giá trị ban đầu =>" : "Initial value =>";
    t.placeLine = vi ? "Dòng" : "Line";
    t.placeElement = vi ? "Yếu tố" : "Element";
    t.placeStep = vi ? "bước" : "step";
    t.placeTime = vi ? "thời gian" : "time";
}

const std::string& messageText(const SimunitMessages& t, Message message) {
    switch (message) {
        case Message::LoiKhaiBaoYeuToLietKe:
            return t.LoiKhaiBaoYeuToLietKe;
        case Message::LoiKhungThoiGianTrongTepMoHinh:
            return t.LoiKhungThoiGianTrongTepMoHinh;
        case Message::LoiKhungMoHinh:
            return t.LoiKhungMoHinh;
        case Message::LoiKhaiBaoYeuTo:
            return t.LoiKhaiBaoYeuTo;
        case Message::LoiKhaiBaoMoHinh:
            return t.LoiKhaiBaoMoHinh;
        case Message::LoiTepMoHinh:
            return t.LoiTepMoHinh;
        case Message::LoiCongThuc:
            return t.LoiCongThuc;
        case Message::LoiBieuThucDaiSo:
            return t.LoiBieuThucDaiSo;
        case Message::LoiBieuThucTuongQuan:
            return t.LoiBieuThucTuongQuan;
        case Message::LoiBieuThucTrongNgoac:
            return t.LoiBieuThucTrongNgoac;
        case Message::LoiBieuThucLoGic:
            return t.LoiBieuThucLoGic;
        case Message::LoiTinhHamSo:
            return t.LoiTinhHamSo;
        case Message::LoiChiaCho0:
            return t.LoiChiaCho0;
    }
    return t.LoiCongThuc;
}

}  // namespace tavo

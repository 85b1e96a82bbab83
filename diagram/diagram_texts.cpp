#include "diagram/diagram_texts.h"

#include "engine/texts.h"

namespace tavo {

namespace {

void fillVietnamese(DiagramMessages& t) {
    t.KiemTraYeuTo = "Yếu tố ";
    t.KiemTraChuaCoLienKet = " chưa có liên kết";
    t.KiemTraChuaCoTenBien = "Chưa có tên biến của ";
    t.KiemTraChuaCoCongThuc = "Chưa có công thức của biến ";
    t.KiemTraChuaCoGiaTriBanDau = "Chưa có giá trị ban đầu của biến: ";
    t.KiemTraCongThucHeSoBienDoi = "Công thức hệ số biến đổi của ";
    t.KiemTraCongThucCua = "Công thức của ";
    t.KiemTraChuaSuDung = " chưa sử dụng ";
    t.KiemTraBienDauVaoTrangThai = " biến đầu vào";
    t.KiemTraBienDauVao = " biến đầu vào";
    t.KiemTraDaSuDungHetDauVao = "Các yếu tố đầu vào đã được sử dụng hết.";
    t.KiemTraKhongTimThayLoi = "Không tìm thấy lỗi trong sơ đồ mô phỏng.";
    t.SoDoChuaHoanThien = "Sơ đồ mô phỏng chưa hoàn thiện";
    t.XuatSoDoChuaHoanThien = "Sơ đồ mô phỏng chưa hoàn thiện";
    t.SoLieuThoiGianKhongPhuHop = "Số liệu thời gian không phù hợp";
    t.LoiBuocThoiGianBang0 = "Lỗi: Bước thời gian bằng 0!";
    t.KhongTinhNguocThoiGian = "Không tính ngược thời gian được";
    t.LoiThoiGianAm = "Lỗi: Thời gian âm!";
    t.KhungThoiGianQuaLon =
        "Khung thời gian quá lớn: không đủ bộ nhớ cho mô hình. Hãy rút ngắn khung thời gian "
        "hoặc tăng bước thời gian!";
    t.QuaNhieuYeuTo = "Quá nhiều yếu tố cùng loại: mỗi loại có tối đa 65535 yếu tố!";
    t.GiaTriBanDauKhongPhaiSo = "Giá trị ban đầu của yếu tố \"";
    t.GiaTriBanDauKhongPhaiSoText = "\" không phải là số: \"";
    t.GiaTriBanDauKhongPhaiSoEnd = "\"";
    t.LoiChiaCho0YeuToLietKe = "Lỗi chia cho 0 khi tính yếu tố liệt kê: ";
    t.LoiMoTep = "Lỗi mở tệp!";
}

void fillEnglish(DiagramMessages& t) {
    t.KiemTraYeuTo = "The element ";
    t.KiemTraChuaCoLienKet = " does not have any conection";
    t.KiemTraChuaCoTenBien = "Missing variable name of the element ";
    t.KiemTraChuaCoCongThuc = "Missing expression of the variable ";
    t.KiemTraChuaCoGiaTriBanDau = "Missing initial value of the variable: ";
    t.KiemTraCongThucHeSoBienDoi = "Change rate formula of the element ";
    t.KiemTraCongThucCua = "The formula of the element ";
    t.KiemTraChuaSuDung = " did not use ";
    t.KiemTraBienDauVaoTrangThai = " input variables";
    t.KiemTraBienDauVao = " input variable(s)";
    t.KiemTraDaSuDungHetDauVao = "All the input elements are used.";
    t.KiemTraKhongTimThayLoi = "Can not find any mistakes";
    t.SoDoChuaHoanThien = "Simulation scheme is not complete!";
    t.XuatSoDoChuaHoanThien = "The simulation diagram is not complete";
    t.SoLieuThoiGianKhongPhuHop = "Time data is not appropriate";
    t.LoiBuocThoiGianBang0 = "Error: Time step is 0!";
    t.KhongTinhNguocThoiGian = "Can not calculate timely backward...";
    t.LoiThoiGianAm = "Error: Time is negative!";
    t.KhungThoiGianQuaLon =
        "The time frame is too large: the model would not fit in memory. Shorten the time "
        "frame or take a larger time step!";
    t.QuaNhieuYeuTo = "Too many elements of one kind: a kind has at most 65535 elements!";
    t.GiaTriBanDauKhongPhaiSo = "The initial value of the element \"";
    t.GiaTriBanDauKhongPhaiSoText = "\" is not a number: \"";
    t.GiaTriBanDauKhongPhaiSoEnd = "\"";
    t.LoiChiaCho0YeuToLietKe = "Division by zero in the listed element: ";
    t.LoiMoTep = "Error opening file!";
}

}  // namespace

DiagramMessages diagramMessages(std::string_view language) {
    DiagramMessages texts;
    if (isVietnamese(language)) {
        fillVietnamese(texts);
    } else {
        fillEnglish(texts);
    }
    return texts;
}

}  // namespace tavo

#include "diagram/diagram_texts.h"

#include "engine/text_table.h"

namespace tavo {

DiagramMessages diagramMessages(Language language) {
    static const TextRow<DiagramMessages> rows[] = {
        {&DiagramMessages::KiemTraYeuTo, "Yếu tố ", "The element "},
        {&DiagramMessages::KiemTraChuaCoLienKet, " chưa có liên kết",
         " does not have any conection"},
        {&DiagramMessages::KiemTraChuaCoTenBien, "Chưa có tên biến của ",
         "Missing variable name of the element "},
        {&DiagramMessages::KiemTraChuaCoCongThuc, "Chưa có công thức của biến ",
         "Missing expression of the variable "},
        {&DiagramMessages::KiemTraChuaCoGiaTriBanDau,
         "Chưa có giá trị ban đầu của biến: ", "Missing initial value of the variable: "},
        {&DiagramMessages::KiemTraCongThucHeSoBienDoi, "Công thức hệ số biến đổi của ",
         "Change rate formula of the element "},
        {&DiagramMessages::KiemTraCongThucCua, "Công thức của ", "The formula of the element "},
        {&DiagramMessages::KiemTraChuaSuDung, " chưa sử dụng ", " did not use "},
        {&DiagramMessages::KiemTraBienDauVaoTrangThai, " biến đầu vào", " input variables"},
        {&DiagramMessages::KiemTraBienDauVao, " biến đầu vào", " input variable(s)"},
        {&DiagramMessages::KiemTraDaSuDungHetDauVao, "Các yếu tố đầu vào đã được sử dụng hết.",
         "All the input elements are used."},
        {&DiagramMessages::KiemTraKhongTimThayLoi, "Không tìm thấy lỗi trong sơ đồ mô phỏng.",
         "Can not find any mistakes"},
        {&DiagramMessages::SoDoChuaHoanThien, "Sơ đồ mô phỏng chưa hoàn thiện",
         "Simulation scheme is not complete!"},
        {&DiagramMessages::XuatSoDoChuaHoanThien, "Sơ đồ mô phỏng chưa hoàn thiện",
         "The simulation diagram is not complete"},
        {&DiagramMessages::SoLieuThoiGianKhongPhuHop, "Số liệu thời gian không phù hợp",
         "Time data is not appropriate"},
        {&DiagramMessages::LoiBuocThoiGianBang0, "Lỗi: Bước thời gian bằng 0!",
         "Error: Time step is 0!"},
        {&DiagramMessages::KhongTinhNguocThoiGian, "Không tính ngược thời gian được",
         "Can not calculate timely backward..."},
        {&DiagramMessages::LoiThoiGianAm, "Lỗi: Thời gian âm!", "Error: Time is negative!"},
        {&DiagramMessages::KhungThoiGianQuaLon,
         "Khung thời gian quá lớn: không đủ bộ nhớ cho mô hình. Hãy rút ngắn khung thời gian "
         "hoặc tăng bước thời gian!",
         "The time frame is too large: the model would not fit in memory. Shorten the time "
         "frame or take a larger time step!"},
        {&DiagramMessages::QuaNhieuYeuTo,
         "Quá nhiều yếu tố cùng loại: mỗi loại có tối đa 65535 yếu tố!",
         "Too many elements of one kind: a kind has at most 65535 elements!"},
        {&DiagramMessages::GiaTriBanDauKhongPhaiSo, "Giá trị ban đầu của yếu tố \"",
         "The initial value of the element \""},
        {&DiagramMessages::GiaTriBanDauKhongPhaiSoText, "\" không phải là số: \"",
         "\" is not a number: \""},
        {&DiagramMessages::GiaTriBanDauKhongPhaiSoEnd, "\"", "\""},
        {&DiagramMessages::LoiChiaCho0YeuToLietKe,
         "Lỗi chia cho 0 khi tính yếu tố liệt kê: ", "Division by zero in the listed element: "},
        {&DiagramMessages::LoiMoTep, "Lỗi mở tệp!", "Error opening file!"},
    };
    DiagramMessages texts;
    fillTexts(texts, language, rows);
    return texts;
}

}  // namespace tavo

#pragma once
// Texts of the diagram core in both languages: the lines of the completeness check and the
// messages of the export and of the run from a diagram. Anything but "Vietnamese" counts as
// English. The fields carry the names the diagram window gives the same texts.
#include <string>
#include <string_view>

#include "engine/language.h"

namespace tavo {

struct DiagramMessages {
    // Lines of the completeness check: the text before the element's name, the text after.
    std::string KiemTraYeuTo;
    std::string KiemTraChuaCoLienKet;
    std::string KiemTraChuaCoTenBien;
    std::string KiemTraChuaCoCongThuc;
    std::string KiemTraChuaCoGiaTriBanDau;
    std::string KiemTraCongThucHeSoBienDoi;
    std::string KiemTraCongThucCua;
    std::string KiemTraChuaSuDung;
    std::string KiemTraBienDauVaoTrangThai;
    std::string KiemTraBienDauVao;
    std::string KiemTraDaSuDungHetDauVao;
    std::string KiemTraKhongTimThayLoi;

    std::string SoDoChuaHoanThien;      // refused run
    std::string XuatSoDoChuaHoanThien;  // refused export
    // The time frame of a run, checked in this order.
    std::string SoLieuThoiGianKhongPhuHop;
    std::string LoiBuocThoiGianBang0;
    std::string KhongTinhNguocThoiGian;
    std::string LoiThoiGianAm;
    // Refusals before anything is sized: more points than memory holds, more elements of a
    // kind than the model counts.
    std::string KhungThoiGianQuaLon;
    std::string QuaNhieuYeuTo;
    // An initial value that is not a number: before the element's name, between the name
    // and the text, after the text.
    std::string GiaTriBanDauKhongPhaiSo;
    std::string GiaTriBanDauKhongPhaiSoText;
    std::string GiaTriBanDauKhongPhaiSoEnd;
    // A listed element whose extrapolation divides by zero (two points at one time); the
    // element's name follows.
    std::string LoiChiaCho0YeuToLietKe;
    // A diagram file that cannot be read.
    std::string LoiMoTep;
};

DiagramMessages diagramMessages(Language language);

}  // namespace tavo

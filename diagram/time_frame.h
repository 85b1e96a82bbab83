#pragma once
// The time frame the user types for an export or a run: three texts in the user's number
// format, and the checks a run makes of them.
#include <cstdint>
#include <string>
#include <string_view>

namespace tavo {

struct TimeFrameTexts {
    std::string StartT;
    std::string EndT;
    std::string StepT;
};

// Why a run from a diagram was refused before anything was filled. The message of each is a
// field of DiagramMessages.
enum class DiagramRunFault {
    None,
    NotChecked,              // SoDoChuaHoanThien
    TimeNotANumber,          // SoLieuThoiGianKhongPhuHop
    StepIsZero,              // LoiBuocThoiGianBang0
    Backward,                // KhongTinhNguocThoiGian
    NegativeTime,            // LoiThoiGianAm
    TimeFrameTooLarge,       // KhungThoiGianQuaLon
    TooManyElements,         // QuaNhieuYeuTo
    InitialValueNotANumber,  // GiaTriBanDauKhongPhaiSo, naming the element and its text
    ListedDivisionByZero,    // LoiChiaCho0YeuToLietKe, naming the element
};

struct TimeFrame {
    DiagramRunFault fault = DiagramRunFault::None;
    double starttime = 0;
    double endtime = 0;
    double timestep = 0;
    std::uint32_t ntime = 0;  // the grid has ntime + 1 points
};

// The texts read in order as numbers, then a zero step, a start after the end and a
// negative value refused in that order; ntime is the quotient rounded up. A quotient too
// large for the grid's count is TimeFrameTooLarge.
TimeFrame checkTimeFrame(const TimeFrameTexts& texts, std::string_view decimalSeparator);

}  // namespace tavo

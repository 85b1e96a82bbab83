#include "ui/texts_editors.h"

#include "ui/language.h"

namespace tavo::ui {

namespace {

QString pick(bool vi, const char* vietnameseText, const char* englishText) {
    return QString::fromUtf8(vi ? vietnameseText : englishText);
}

void stateTexts(StateFormTexts& t, bool vi) {
    t.Caption = pick(vi, "TAVO - Thông tin về yếu tố trạng thái",
                     "TAVO - Information on the state element");
    t.ElementName = pick(vi, "Tên yếu tố:", "Element name:");
    t.VarName = pick(vi, "Tên biến trạng thái:", "Variable name:");
    t.InitValue = pick(vi, "Giá trị ban đầu:", "Initial value:");
    t.Order = pick(vi, "Số thứ tự:", "Order:");
    t.Changerate =
        pick(vi, "Công thức tính biến động của biến trạng thái:", "Formula of the change rate:");
    t.ElementFunction = pick(vi, "Hàm số:", "Function:");
    t.InfluencedBy = pick(vi, "Bị tác động bởi các yếu tố:", "Influenced by:");
    t.InfluenceOn = pick(vi, "Tác động lên các yếu tố:", "Influence on:");
    t.OKBttn = pick(vi, "Đóng lại", "OK");
}

void varTexts(VarFormTexts& t, bool vi) {
    t.Caption = pick(vi, "TAVO - Thông tin về yếu tố trung gian",
                     "TAVO - Information on intermediate element");
    t.NameLabel = pick(vi, "Tên yếu tố:", "Element name:");
    t.VarLabel = pick(vi, "Tên biến trung gian:", "Variable name:");
    t.OrderLabel = pick(vi, "Số thứ tự:", "Order:");
    t.Formula = pick(vi, "Công thức của biến trung gian:", "Formula:");
    t.FunctionLabel = pick(vi, "Hàm số:", "Function:");
    t.InfluencedByLabel = pick(vi, "Bị tác động bởi các yếu tố:", "Influenced by:");
    t.InfluenceOnLabel = pick(vi, "Tác động lên các yếu tố:", "Influence on:");
    t.OKBttn = pick(vi, "Đóng lại", "Close");
}

void constTexts(ConstFormTexts& t, bool vi) {
    t.Caption = pick(vi, "Thông tin về yếu tố không đổi", "Information of constant element");
    t.TenYTLabel = pick(vi, "Tên yếu tố:", "Element:");
    t.TenHLabel = pick(vi, "Tên hằng:", "Variable:");
    t.GiaTriLabel = pick(vi, "Giá trị:", "Value:");
    t.STTLabel = pick(vi, "Số thứ tự:", "Order:");
    t.TacDongLenLabel = pick(vi, "Tác động lên các yếu tố:", "Influencing on:");
    t.CloseButton = pick(vi, "Đóng lại", "Close");
}

void listedTexts(ListFunctionFormTexts& t, bool vi) {
    t.Caption = pick(vi, "Thông tin về yếu tố liệt kê", "Information on listed element");
    t.TenLabel = pick(vi, "Tên yếu tố:", "Element:");
    t.TenBienLabel = pick(vi, "Tên biến liệt kê:", "Variable:");
    t.STTLabel = pick(vi, "Số thứ tự", "Order");
    t.GiaTriLabel = pick(vi, "Giá trị của biến liệt kê:", "Value of listed variable:");
    t.SaoCotBttn = pick(vi, "Sao cột", "Copy");
    t.XoaBttn = pick(vi, "Xóa cột", "Delete");
    t.ChenBttn = pick(vi, "Chèn cột", "Insert");
    t.GroupBox2 =
        pick(vi, "Tính cho các thời điểm không khai báo", "Calculation for the time not listed");
    t.TruocKB = pick(vi, "Trước khoảng thời gian khai báo", "Before listed time period");
    t.TrongKB = pick(vi, "Trong khoảng thời gian khai báo", "In the listed time period");
    t.SauKB = pick(vi, "Sau khoảng thời gian khai báo", "After listed time period");
    t.PasteLabel = pick(vi, "Lấy từ bảng trung chuyển", "Paste from the clipboard");
    t.copylabel = pick(vi, "Sao hết ra bảng trung chuyển", "Copy to the clipboard");
    t.Label4 = pick(vi, "Số giá trị liệt kê:", "Number of values:");
    t.Label6 = pick(vi, "Tác động lên các yếu tố:", "Influencing on the elements:");
    t.Button1 = pick(vi, "Đóng lại", "Close");
    // The question exists in one wording only.
    t.TangSoCotDeNapDuLieu = QStringLiteral("Tăng số cột để nạp dữ liệu?");
}

void columnDialogTexts(ElementEditorTexts& t, bool vi) {
    t.chenCot.Caption = pick(vi, "TAVO - Chèn cột", "TAVO - insert column");
    t.chenCot.Socotchen = pick(vi, "Số cột cần chèn", "Amount to insert");
    t.chenCot.ChenVaoSau = pick(vi, "Chèn vào sau cột số", "Insert after");
    t.chenCot.OKbttn = pick(vi, "Thực hiện", "Proceed");
    t.chenCot.CancelBttn = pick(vi, "Thôi bỏ", "Cancel");

    t.xoaCot.Caption = pick(vi, "TAVO - Xoá cột", "TAVO - Delete column");
    t.xoaCot.SoCotXoa = pick(vi, "Số cột cần xoá:", "Amount:");
    t.xoaCot.FromColumn = pick(vi, "Xoá từ cột:", "Delete from:");
    t.xoaCot.OKBttn = pick(vi, "Tiếp tục", "Proceed");
    t.xoaCot.CancelBttn = pick(vi, "Thôi bỏ", "Cancel");

    t.copyColumn.Caption = pick(vi, "TAVO - Sao cột", "TAVO - Copy columns");
    t.copyColumn.SoCotCanSaoLabel = pick(vi, "Số cột cần sao", "Amount to copy");
    t.copyColumn.SaoTuCotLabel = pick(vi, "Sao từ cột", "Copy from column");
    t.copyColumn.OKBttn = QStringLiteral("OK");
    t.copyColumn.CancelBttn = QStringLiteral("Cancel");
}

}  // namespace

void ThuatNguCauTuVEElementEditors(ElementEditorTexts& t, const QString& language) {
    const bool vi = isVietnamese(language);
    stateTexts(t.state, vi);
    varTexts(t.var, vi);
    constTexts(t.constant, vi);
    listedTexts(t.listed, vi);
    columnDialogTexts(t, vi);
}

}  // namespace tavo::ui

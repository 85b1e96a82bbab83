#include "graph/graph_dialog_texts.h"

#include "ui/text_table.h"

namespace tavo::graph {

GraphDialogTexts graphDialogTexts(Language language) {
    static const ui::TextRow<GraphDialogTexts> rows[] = {
        {&GraphDialogTexts::caption, "Hộp thoại vẽ đồ thị", "Graph drawing dialog box"},
        {&GraphDialogTexts::TimeGr, "Đồ thị thời gian", "Time graph"},
        {&GraphDialogTexts::PhaseGr, "Đồ thị pha", "Phase graph"},
        {&GraphDialogTexts::Sensitivity, "Phân tích độ nhạy", "Sensitivity analysis"},
        {&GraphDialogTexts::Label3, "Danh sách biến:", "List of variables:"},
        {&GraphDialogTexts::Label4, "Vẽ cho các biến:", "Variables to draw:"},
        {&GraphDialogTexts::Label5, "Danh sách biến:", "List of variables:"},
        {&GraphDialogTexts::GroupBox1, "Tỷ lệ", "Scale"},
        {&GraphDialogTexts::IndividualScaleBttn, "Tỷ lệ riêng", "Individual scale"},
        {&GraphDialogTexts::CommonScaleBttn, "Tỷ lệ chung", "Common scale"},
        {&GraphDialogTexts::DanhSachThamSoLabel, "Danh sách các tham số:", "Parameter list:"},
        {&GraphDialogTexts::ThamSoDuocChon, "Tham số được chọn", "Selected parameters"},
        {&GraphDialogTexts::ToiThieu, "Tối thiểu:", "Min:"},
        {&GraphDialogTexts::ToiDa, "Tối đa:", "Max:"},
        {&GraphDialogTexts::BuocNhay, "Bước nhảy:", "Step:"},
        {&GraphDialogTexts::GroupBox2, "Thực hiện phân tích độ nhạy?",
         "Conduct sensitivity analysis?"},
        {&GraphDialogTexts::SensiYes, "Có", "Yes"},
        {&GraphDialogTexts::SensiNo, "Không", "No"},
        {&GraphDialogTexts::OKButton, "Thực hiện", "Proceed"},
        {&GraphDialogTexts::CancelButton, "Thôi bỏ", "Cancel"},
        {&GraphDialogTexts::keepEarlierRuns, "Giữ các lần chạy trước", "Keep earlier runs"},
        {&GraphDialogTexts::variedLegend, "Thay đổi: ", "Varied: "},
    };
    GraphDialogTexts texts;
    ui::fillTexts(texts, language, rows);
    return texts;
}

}  // namespace tavo::graph

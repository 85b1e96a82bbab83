#include "graph/graph_dialog_texts.h"

#include "ui/language.h"

namespace tavo::graph {

GraphDialogTexts graphDialogTexts(const QString& language) {
    if (ui::isVietnamese(language))
        return {QStringLiteral("Hộp thoại vẽ đồ thị"),
                QStringLiteral("Đồ thị thời gian"),
                QStringLiteral("Đồ thị pha"),
                QStringLiteral("Phân tích độ nhạy"),
                QStringLiteral("Danh sách biến:"),
                QStringLiteral("Vẽ cho các biến:"),
                QStringLiteral("Danh sách biến:"),
                QStringLiteral("Tỷ lệ"),
                QStringLiteral("Tỷ lệ riêng"),
                QStringLiteral("Tỷ lệ chung"),
                QStringLiteral("Danh sách các tham số:"),
                QStringLiteral("Tham số được chọn"),
                QStringLiteral("Tối thiểu:"),
                QStringLiteral("Tối đa:"),
                QStringLiteral("Bước nhảy:"),
                QStringLiteral("Thực hiện phân tích độ nhạy?"),
                QStringLiteral("Có"),
                QStringLiteral("Không"),
                QStringLiteral("Thực hiện"),
                QStringLiteral("Thôi bỏ")};
    return {QStringLiteral("Graph drawing dialog box"),
            QStringLiteral("Time graph"),
            QStringLiteral("Phase graph"),
            QStringLiteral("Sensitivity analysis"),
            QStringLiteral("List of variables:"),
            QStringLiteral("Variables to draw:"),
            QStringLiteral("List of variables:"),
            QStringLiteral("Scale"),
            QStringLiteral("Individual scale"),
            QStringLiteral("Common scale"),
            QStringLiteral("Parameter list:"),
            QStringLiteral("Selected parameters"),
            QStringLiteral("Min:"),
            QStringLiteral("Max:"),
            QStringLiteral("Step:"),
            QStringLiteral("Conduct sensitivity analysis?"),
            QStringLiteral("Yes"),
            QStringLiteral("No"),
            QStringLiteral("Proceed"),
            QStringLiteral("Cancel")};
}

}  // namespace tavo::graph

#include "shell/file_filters.h"

#include "ui/document_types.h"

namespace tavo::shell {

QStringList fileFilters(FileDialogKind dialog) {
    return {
        ui::filterOf(".vec"),
        ui::filterOf(".stm"),
        ui::filterOf(".tbl"),
        ui::filterOf(".bmp"),
        QStringLiteral("Graph (*.bmp; *.stm)"),
        QStringLiteral("Diagram (*.bmp; *.vec)"),
        ui::filterOf(".ptm"),
        QStringLiteral("Plain text all (*.ptm; *.txt)"),
        dialog == FileDialogKind::Open ? QStringLiteral("Plain text only (*.txt)")
                                       : ui::filterOf(".txt"),
        QStringLiteral("MS excel (*.xls)"),
        ui::filterOf(".rtf"),
        QStringLiteral("All file types (*.*)"),
    };
}

}  // namespace tavo::shell

#include "shell/file_filters.h"

namespace tavo::shell {

QStringList fileFilters(FileDialogKind dialog) {
    return {
        QStringLiteral("TAVO simulation diagram (*.vec)"),
        QStringLiteral("TAVO graph (*.stm)"),
        QStringLiteral("TAVO table (*.tbl)"),
        QStringLiteral("Bitmap (*.bmp)"),
        QStringLiteral("Graph (*.bmp; *.stm)"),
        QStringLiteral("Diagram (*.bmp; *.vec)"),
        QStringLiteral("TAVO plain text model (*.ptm)"),
        QStringLiteral("Plain text all (*.ptm; *.txt)"),
        dialog == FileDialogKind::Open ? QStringLiteral("Plain text only (*.txt)")
                                       : QStringLiteral("Plain text (*.txt)"),
        QStringLiteral("MS excel (*.xls)"),
        QStringLiteral("Rich text (*.rtf)"),
        QStringLiteral("All file types (*.*)"),
    };
}

}  // namespace tavo::shell

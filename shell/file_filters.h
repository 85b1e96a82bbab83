#pragma once
// The twelve numbered file-type filters of the main window's open and save dialogs.
#include <QStringList>

namespace tavo::shell {

enum FileFilter {
    FilterDiagram = 1,
    FilterGraph = 2,
    FilterTable = 3,
    FilterBitmap = 4,
    FilterGraphOrBitmap = 5,
    FilterDiagramOrBitmap = 6,
    FilterTextModel = 7,
    FilterPlainTextAll = 8,
    FilterPlainText = 9,
    FilterExcel = 10,
    FilterRichText = 11,
    FilterAllFiles = 12,
};

enum class FileDialogKind { Open, Save };

// Labels in filter-number order (index 0 is filter 1); filter 9 reads differently in the
// two dialogs.
QStringList fileFilters(FileDialogKind dialog);

}  // namespace tavo::shell

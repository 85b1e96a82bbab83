#include "textmodel/save_as_rules.h"

#include "ui/file_names.h"

namespace tavo::textmodel {

namespace {
const QString kPtm = QStringLiteral(".ptm");
const QString kTxt = QStringLiteral(".txt");
}  // namespace

int saveFilterFor(const QString& path) {
    const QString extension = ui::lowerAscii(ui::fileExtension(path));
    if (extension == kTxt) return 2;
    if (extension == kPtm) return 1;
    return 3;
}

QString fixSaveExtension(const QString& path, int filterIndex) {
    const QString extension = ui::lowerAscii(ui::fileExtension(path));
    if (extension == kTxt) return path;
    if (filterIndex == 2) return extension == kPtm ? path : ui::changeFileExt(path, kTxt);
    return ui::changeFileExt(path, kPtm);
}

}  // namespace tavo::textmodel

#include "diagramwindow/save_rules.h"

#include "ui/file_names.h"

namespace tavo::diagramwindow {

namespace {
const QString kVec = QStringLiteral(".vec");
const QString kBmp = QStringLiteral(".bmp");
const QString kPng = QStringLiteral(".png");

QString extensionOf(const QString& path) {
    return ui::lowerAscii(ui::fileExtension(path));
}
}  // namespace

QStringList saveDialogFilters() {
    return {QStringLiteral("TAVO simulation diagram (*.vec)"), QStringLiteral("Bitmap (*.bmp)"),
            QStringLiteral("TAVO plain text model (*.ptm)"), QStringLiteral("All files (*.*)"),
            QStringLiteral("PNG (*.png)")};
}

DiagramSaveName diagramSaveName(const QString& chosen, int filterIndex) {
    const QString extension = extensionOf(chosen);
    if (extension != kVec) {
        if (filterIndex == kBitmapFilter)
            return {ui::changeFileExt(chosen, kBmp), DiagramFileKind::Bmp};
        if (filterIndex == kPngFilter)
            return {ui::changeFileExt(chosen, kPng), DiagramFileKind::Png};
    }
    if (extension == kBmp) return {chosen, DiagramFileKind::Bmp};
    if (extension == kPng) return {chosen, DiagramFileKind::Png};
    if (extension == kVec) return {chosen, DiagramFileKind::Vec};
    return {ui::changeFileExt(chosen, kVec), DiagramFileKind::Vec};
}

}  // namespace tavo::diagramwindow

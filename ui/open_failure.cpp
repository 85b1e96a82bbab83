#include "ui/open_failure.h"

#include <QDir>
#include <QFileInfo>

namespace tavo::ui {

namespace {

QString named(const QString& path, const QString& reason) {
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

}  // namespace

QString unreadableFileDetail(const FileTexts& texts, const QString& path,
                             const QString& systemError) {
    const QFileInfo file(path);
    if (!file.exists()) return named(path, texts.TepKhongTonTai);
    if (!file.isFile()) return named(path, texts.KhongPhaiTep);
    if (!file.isReadable()) return named(path, texts.KhongCoQuyenDoc);
    return named(path, systemError);
}

QString refusedFileDetail(const FileTexts& texts, const QString& path, std::size_t byte) {
    if (byte == 0) return named(path, texts.KhongPhaiTepLoaiNay);
    return named(path, texts.TepHongTaiByte.arg(static_cast<qulonglong>(byte)));
}

}  // namespace tavo::ui

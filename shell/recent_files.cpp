#include "shell/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace tavo::shell {

namespace {

const QString kRecentFiles = QStringLiteral("recent/files");

void keep(const QStringList& files) {
    QSettings().setValue(kRecentFiles, files);
}

QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

}  // namespace

QStringList recentFiles() {
    return QSettings().value(kRecentFiles).toStringList();
}

void rememberRecentFile(const QString& path) {
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()) return;
    QStringList files = recentFiles();
    const QString entry = absolute(path);
    files.removeAll(entry);
    files.prepend(entry);
    while (files.size() > kRecentFilesKept) files.removeLast();
    keep(files);
}

void forgetRecentFile(const QString& path) {
    QStringList files = recentFiles();
    files.removeAll(absolute(path));
    keep(files);
}

void forgetRecentFiles() {
    keep(QStringList());
}

}  // namespace tavo::shell

#pragma once
// The documents last opened or saved, newest first, kept between sessions; the file menu
// lists them.
#include <QString>
#include <QStringList>

namespace tavo::shell {

inline constexpr int kRecentFilesKept = 8;

// The list as kept; paths are absolute.
QStringList recentFiles();

// Puts `path` first (once); the oldest beyond kRecentFilesKept drop out. A path that is not
// an existing file's is not kept.
void rememberRecentFile(const QString& path);

void forgetRecentFile(const QString& path);
void forgetRecentFiles();

}  // namespace tavo::shell

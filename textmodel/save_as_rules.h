#pragma once
// Which file type the text window's save dialog preselects, and the name a chosen file
// finally gets. Types: 1 .ptm container, 2 plain text, 3 all files.
#include <QString>

namespace tavo::textmodel {

// The preselected type for a window with a file: .txt gives 2, .ptm 1, anything else 3.
int saveFilterFor(const QString& path);

// A ".txt" name stays; with type 2 a ".ptm" name stays too and any other becomes ".txt";
// with the other types the name becomes ".ptm".
QString fixSaveExtension(const QString& path, int filterIndex);

}  // namespace tavo::textmodel

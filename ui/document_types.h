#pragma once
// The registry of file types for names the windows hold as QString.
#include <QString>

#include "formats/document_types.h"

namespace tavo::ui {

inline const FileType* fileTypeOf(const QString& path) {
    return tavo::fileTypeOf(path.toStdString());
}

inline bool holds(const QString& path, FileContent content) {
    return tavo::holds(path.toStdString(), content);
}

// The file dialogs' label of the type with that extension.
inline QString filterOf(std::string_view extension) {
    const std::string_view label = fileType(extension).filter;
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

}  // namespace tavo::ui

#include "shell/document_kinds.h"

#include "ui/document_types.h"

namespace tavo::shell {

using ui::ChildKind;

std::optional<ChildKind> kindForOpen(const QString& path) {
    const FileType* type = ui::fileTypeOf(path);
    if (!type || !type->opens) return std::nullopt;
    return type->window;
}

std::optional<ChildKind> kindForCommandLine(const QString& path) {
    const FileType* type = ui::fileTypeOf(path);
    if (!type) return std::nullopt;
    return type->window;
}

}  // namespace tavo::shell

#pragma once
// Which kind of child window a document goes into, by the extension of its name.
#include <QString>
#include <optional>

#include "ui/childwindow.h"

namespace tavo::shell {

// The extension with its dot, ASCII capitals made small ("MODEL.VEC" gives ".vec").
QString lowerExtension(const QString& path);

// The window kind of the open command; nothing for a file of another kind.
std::optional<ui::ChildKind> kindForOpen(const QString& path);

// The window kind of the document named on the command line; ".rtf" goes to a text
// window there, and other kinds are not opened at all.
std::optional<ui::ChildKind> kindForCommandLine(const QString& path);

}  // namespace tavo::shell

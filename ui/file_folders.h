#pragma once
// Where a file dialog starts: in the folder of the document it is about, when that document
// has a file; else in the folder where a file of the same kind was last chosen (kept from
// one session to the next); else in the user's documents folder.
#include <QString>

namespace tavo::ui {

// The kinds of document whose last folders are kept apart.
enum class FolderKind { Any, TextModel, Diagram, Table, Graph };

// The folder of a document's file; empty for a document without one (an untitled name).
QString documentFolder(const QString& path);

// The folder a dialog about `kind` starts in; `documentFolder` first when it exists.
QString startFolder(const QString& documentFolder, FolderKind kind);

// Remembers the folder of a file the user chose in a dialog about `kind`.
void rememberFolder(FolderKind kind, const QString& chosenPath);

}  // namespace tavo::ui

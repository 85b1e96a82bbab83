#pragma once
// Why a document could not be opened, said after the file's name as the second text of a
// window's open-error message: the file could not be read at all (not found, not a file,
// no permission, or what the system said), or its reader refused it: at its first value,
// it is not a file of that kind; later, it is damaged at the byte where the refused value
// begins.
#include <QString>
#include <cstddef>

#include "ui/texts_files.h"

namespace tavo::ui {

// What the system tells when the file cannot be read; `systemError` is its own words.
QString unreadableFileDetail(const FileTexts& texts, const QString& path,
                             const QString& systemError);

// A file read whole whose reader refused the value beginning at `byte`.
QString refusedFileDetail(const FileTexts& texts, const QString& path, std::size_t byte);

}  // namespace tavo::ui

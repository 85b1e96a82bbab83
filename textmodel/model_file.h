#pragma once
// The two forms of a text model on disk: the .ptm container (a path ending in ".ptm" in
// any letter case) and plain UTF-8 text, one line per text line, for every other name.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>

namespace tavo::textmodel {

bool isPtmPath(const QString& path);

QByteArray encodeModelText(const QStringList& lines, bool ptm);

// Throws tavo::EReadError when a container is broken; `failedAt` then gets the offset of
// the value that could not be read.
QStringList decodeModelText(const QByteArray& bytes, bool ptm, std::size_t* failedAt = nullptr);

}  // namespace tavo::textmodel

#include "ui/file_bridge.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavo::ui {

QByteArray toByteArray(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

Bytes toBytes(const QByteArray& bytes) {
    return Bytes(bytes.begin(), bytes.end());
}

std::span<const std::uint8_t> byteSpan(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

namespace {
void setError(QString* error, const QString& path, const QString& reason) {
    if (error) *error = path + QStringLiteral(": ") + reason;
}
}  // namespace

std::optional<QByteArray> readWholeFile(const QString& path, QString* error) {
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        setError(error, path, QStringLiteral("is a folder"));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, path, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setError(error, path, file.errorString());
        return std::nullopt;
    }
    return bytes;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        setError(error, path, file.errorString());
        return false;
    }
    return true;
}

bool writeFileAtomically(const QString& path, const Bytes& bytes, QString* error) {
    return writeFileAtomically(path, toByteArray(bytes), error);
}

bool writeFileInPieces(const QString& path, const std::function<void(const PieceSink&)>& produce,
                       QString* error) {
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        produce([&](std::string_view piece) {
            const auto size = static_cast<qint64>(piece.size());
            if (written && file.write(piece.data(), size) != size) written = false;
        });
    }
    if (written && file.commit()) return true;
    setError(error, path, file.errorString());
    return false;
}

}  // namespace tavo::ui

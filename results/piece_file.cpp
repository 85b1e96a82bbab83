#include "piece_file.h"

#include <QSaveFile>

namespace tavo::results {

bool writeFileInPieces(const QString& path, const std::function<void(const ByteSink&)>& produce,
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
    if (error) *error = path + QStringLiteral(": ") + file.errorString();
    return false;
}

}  // namespace tavo::results

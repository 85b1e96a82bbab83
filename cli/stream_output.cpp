#include "stream_output.h"

#include <QSaveFile>
#include <QString>
#include <iostream>

namespace {

void reportFileError(const QString& path, const QString& reason, bool vietnamese) {
    std::cerr << (vietnamese ? "Không ghi được tệp: " : "Cannot write the file: ")
              << (path + QStringLiteral(": ") + reason).toStdString() << '\n';
}

}  // namespace

bool writeStreamed(const std::string& path, bool vietnamese,
                   const std::function<void(const PieceSink&)>& produce) {
    if (path == "-") {
        produce([](std::string_view piece) {
            std::cout.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        });
        std::cout.flush();
        if (std::cout.good()) return true;
        std::cerr << (vietnamese ? "Không ghi được ra đầu ra chuẩn"
                                 : "Cannot write to standard output")
                  << '\n';
        return false;
    }
    const QString name = QString::fromLocal8Bit(path);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        reportFileError(name, file.errorString(), vietnamese);
        return false;
    }
    bool written = true;
    produce([&](std::string_view piece) {
        const auto size = static_cast<qint64>(piece.size());
        if (written && file.write(piece.data(), size) != size) written = false;
    });
    if (!written || !file.commit()) {
        reportFileError(name, file.errorString(), vietnamese);
        return false;
    }
    return true;
}

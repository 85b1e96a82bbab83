#include "cli/file_output.h"

#include "cli/output_texts.h"

#include <QString>
#include <iostream>

using tavo::ui::PieceSink;

bool writeStreamed(const std::string& path, bool vietnamese,
                   const std::function<void(const PieceSink&)>& produce) {
    if (path == "-") {
        produce([](std::string_view piece) {
            std::cout.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        });
        std::cout.flush();
        if (std::cout.good()) return true;
        std::cerr << outputTexts(vietnamese).cannotWriteStdout << '\n';
        return false;
    }
    QString error;
    if (tavo::ui::writeFileInPieces(QString::fromLocal8Bit(path), produce, &error)) return true;
    std::cerr << outputTexts(vietnamese).cannotWriteFile << error.toStdString() << '\n';
    return false;
}

bool writeOutput(const std::string& path, const std::string& bytes, bool vietnamese) {
    return writeStreamed(path, vietnamese, [&bytes](const PieceSink& sink) { sink(bytes); });
}

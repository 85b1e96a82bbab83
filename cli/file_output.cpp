#include "file_output.h"

#include <QString>
#include <iostream>

#include "file_bridge.h"

bool writeOutput(const std::string& path, const std::string& bytes, bool vietnamese) {
    if (path == "-") {
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::cout.flush();
        if (std::cout.good()) return true;
        std::cerr << (vietnamese ? "Không ghi được ra đầu ra chuẩn"
                                 : "Cannot write to standard output")
                  << '\n';
        return false;
    }
    QString error;
    if (tavo::ui::writeFileAtomically(QString::fromLocal8Bit(path),
                                      QByteArray::fromStdString(bytes), &error))
        return true;
    std::cerr << (vietnamese ? "Không ghi được tệp: " : "Cannot write the file: ")
              << error.toStdString() << '\n';
    return false;
}

#pragma once
#include <QString>

namespace tavo::ui {

// Every test of the language compares with "Vietnamese"; anything else counts as English.
inline bool isVietnamese(const QString& language) {
    return language == QStringLiteral("Vietnamese");
}

}  // namespace tavo::ui

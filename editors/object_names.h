#pragma once
// Gives each part its name in the system's vocabulary, so that a test or a caller can find
// a dialog's control by that name.
#include <QObject>
#include <initializer_list>
#include <utility>

namespace tavo::editors {

inline void nameParts(std::initializer_list<std::pair<QObject*, const char*>> parts) {
    for (const auto& [part, name] : parts) part->setObjectName(QLatin1String(name));
}

}  // namespace tavo::editors

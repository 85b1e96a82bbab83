#pragma once
// Captions of the main menu and hints of the main toolbar, by the names of their items.
#include <QString>
#include <vector>

namespace tavo::shell {

struct NamedText {
    const char* name;  // object name of the menu, item or control
    QString text;
};

std::vector<NamedText> menuCaptions(const QString& language);
std::vector<NamedText> toolbarHints(const QString& language);

}  // namespace tavo::shell

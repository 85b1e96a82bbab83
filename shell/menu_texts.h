#pragma once
// Captions of the main menu and hints of the main toolbar, by the names of their items.
#include <QString>
#include <vector>

#include "engine/language.h"

namespace tavo::shell {

struct NamedText {
    const char* name;  // object name of the menu, item or control
    QString text;
};

std::vector<NamedText> menuCaptions(Language language);
std::vector<NamedText> toolbarHints(Language language);

}  // namespace tavo::shell

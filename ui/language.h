#pragma once
// The windows' side of the language (engine/language.h): its name as Qt text, where the
// settings keep it.
#include <QString>

#include "engine/language.h"

namespace tavo::ui {

using tavo::isVietnamese;
using tavo::Language;

inline QString languageName(Language language) {
    return QString::fromLatin1(language.name().data(),
                               static_cast<qsizetype>(language.name().size()));
}

}  // namespace tavo::ui

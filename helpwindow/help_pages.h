#pragma once
// The help pages are compiled into the program under :/help/en and :/help/vi, with their
// style sheet in :/help.
#include <QString>
#include <QUrl>

#include "engine/language.h"

namespace tavo::help {

// Makes sure the pages are linked in and registered; safe to call more than once.
void registerHelpPages();

// The folder of the pages of a language: "en" or "vi".
QString languageFolder(Language language);

// The address of a page ("formulas.html#mod") in a language; the contents page when the
// program holds no page of that name.
QUrl pageUrl(const QString& page, Language language);

// The page's file name with its anchor, whatever the language of the address.
QString pageOfUrl(const QUrl& url);

}  // namespace tavo::help

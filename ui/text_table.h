#pragma once
// The windows' texts are written as the core's are (engine/text_table.h): per area, a table of
// rows {the text's field, its Vietnamese, its English}, here filled as QString.
#include <QString>
#include <cstddef>

#include "engine/text_table.h"
#include "ui/language.h"

namespace tavo::ui {

template <class Texts>
using TextRow = tavo::TextRow<Texts, QString>;

template <class Texts, std::size_t N>
void fillTexts(Texts& texts, bool vietnamese, const TextRow<Texts> (&rows)[N]) {
    for (const TextRow<Texts>& row : rows)
        texts.*row.field = QString::fromUtf8(vietnamese ? row.vietnamese : row.english);
}

template <class Texts, std::size_t N>
void fillTexts(Texts& texts, Language language, const TextRow<Texts> (&rows)[N]) {
    fillTexts(texts, language.vietnamese(), rows);
}

}  // namespace tavo::ui

#pragma once
// The one way the program's texts are written: per area, a table of rows {the text's field,
// its Vietnamese, its English}, filled into the area's struct for the current language. The
// core's texts are std::string; the windows use the same rows with QString.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/language.h"
#include "engine/texts.h"

namespace tavo {

template <class Texts, class Text = std::string>
struct TextRow {
    Text Texts::*field;
    const char* vietnamese;  // UTF-8
    const char* english;
};

template <class Texts, std::size_t N>
void fillTexts(Texts& texts, Language language, const TextRow<Texts> (&rows)[N]) {
    const bool vietnamese = language.vietnamese();
    for (const TextRow<Texts>& row : rows)
        texts.*row.field = vietnamese ? row.vietnamese : row.english;
}

}  // namespace tavo

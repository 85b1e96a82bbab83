#pragma once
// The examples that come with the program: their files, their titles in both languages,
// the help page that explains them and, for a diagram, the time frame its page states.
#include <QString>
#include <span>

#include "engine/language.h"

namespace tavo::help {

struct Example {
    const char* file;  // in the examples folder
    const char* english;
    const char* vietnamese;
    const char* page;  // "examples.html#logistic"
    // A diagram's time frame, as typed into the time frame dialog; empty for a text model.
    const char* start;
    const char* end;
    const char* step;

    bool isDiagram() const { return start[0] != '\0'; }
};

// In the order Help → Examples lists them.
std::span<const Example> examples();

// "Logistic growth (logistic.ptm)" in the language.
QString exampleTitle(const Example& example, Language language);

// Where the examples are: share/tavo/examples beside the program's folder, as the build
// and the installation lay them out.
QString examplesFolder();

}  // namespace tavo::help

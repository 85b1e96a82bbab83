#pragma once
// Every window's texts in the current language, one struct per area. The main window
// refills them with each area's routines when the language changes.
#include "texts_about.h"
#include "texts_diagram.h"
#include "texts_editor.h"
#include "texts_editors.h"
#include "texts_files.h"
#include "texts_graph.h"
#include "texts_printing.h"
#include "texts_results.h"

namespace tavo::ui {

struct UiTexts {
    EditorTexts editor;
    ResultsTexts results;
    GraphTexts graph;
    DiagramTexts diagram;
    AboutTexts about;
    ElementEditorTexts elementEditors;
    PrintTexts printing;
    FileTexts files;
};

}  // namespace tavo::ui

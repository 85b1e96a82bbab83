#include "diagram/diagram.h"

#include <utility>

namespace tavo {

void prepareUndo(Diagram& d) {
    d.UndoElements = d.Elements;
    d.UndoConections = d.Conections;
    d.UndoEnabled = true;
}

bool Undo(Diagram& d) {
    // Undo is only reachable through its button, which stays disabled until a snapshot
    // exists; without this check an empty snapshot would wipe the diagram.
    if (!d.UndoEnabled) return false;
    std::swap(d.Elements, d.UndoElements);
    std::swap(d.Conections, d.UndoConections);
    d.Modified = true;
    return true;
}

void NoUndo(Diagram& d) {
    d.UndoElements.clear();
    d.UndoConections.clear();
    d.UndoEnabled = false;
}

void takeOpened(Diagram& window, Diagram opened) {
    window.Elements = std::move(opened.Elements);
    window.Conections = std::move(opened.Conections);
    window.tenbien = opened.tenbien;
    window.CrD = opened.CrD;
    window.Selected = opened.Selected;
    window.DiemNoiCuoi = opened.DiemNoiCuoi;
    window.Sothutu = opened.Sothutu;
    window.Modified = false;
    NoUndo(window);
}

}  // namespace tavo

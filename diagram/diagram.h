#pragma once
// One diagram as its window holds it: the two lists, the display settings saved with it,
// the change flags and the one-level undo snapshot.
#include <cstdint>
#include <vector>

#include "diagram/elements.h"

namespace tavo {

struct Diagram {
    std::vector<TElement> Elements;
    std::vector<TConection> Conections;

    // Saved in the .vec file.
    bool tenbien = false;  // labels show VarName instead of Name
    std::int32_t CrD = 3;  // radius of the connection circles
    std::int32_t Selected = -1;
    bool DiemNoiCuoi = false;  // end points get a connection circle too
    bool Sothutu = false;      // element numbers are drawn

    std::int32_t HalfX = 20;
    std::int32_t HalfY = 20;
    bool Modified = false;
    bool SchemaGood = false;

    // An independent copy of both lists, down to every element's links and points.
    std::vector<TElement> UndoElements;
    std::vector<TConection> UndoConections;
    bool UndoEnabled = false;

    bool hasElement(std::int64_t index) const {
        return index >= 0 && index < static_cast<std::int64_t>(Elements.size());
    }
    // The selected element, or -1 also when Selected names no element any more.
    std::int32_t selectedElement() const { return hasElement(Selected) ? Selected : -1; }
};

// Takes the snapshot and enables Undo.
void prepareUndo(Diagram& d);
// Exchanges the lists with the snapshot, so a second Undo brings the change back.
// Does nothing while Undo is disabled; returns whether it exchanged.
bool Undo(Diagram& d);
// Empties the snapshot and disables Undo.
void NoUndo(Diagram& d);

// Puts a diagram read from a file into the window's diagram: the lists and the saved
// settings replace the old ones, the snapshot is cleared and the diagram is unmodified.
// SchemaGood stays as it was.
void takeOpened(Diagram& window, Diagram opened);

}  // namespace tavo

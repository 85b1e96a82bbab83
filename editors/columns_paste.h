#pragma once
// Pasting clipboard text into the listed element's grid. The text is the program's own
// form of columns (CR and one blank between the two lines) or a spreadsheet's (CR LF):
// the character after a CR is always skipped.
#include <QString>

#include "editors/point_columns.h"

namespace tavo::editors {

// Cells of the first line: its TABs plus one.
int firstLineCells(const QString& text);

// Whether a paste at (left, top) must ask to grow the grid: only from the time row, when
// the first line has more cells than there are columns from `left` to the last.
bool pasteAsksToGrow(int top, int colCount, int left, int cells);

// The count that makes the first line fit exactly from `left`.
inline int grownCount(int left, int cells) {
    return left + cells - 1;
}

// The first line into row `top` from column `left`; from the time row also a non-empty
// second line into the value row. Cells beyond the grid are dropped, others keep their
// texts.
void plainPaste(PointColumns& grid, const QString& text, int left, int top);

// Walks the whole text from (left, top): a TAB moves one column right, a CR goes back to
// `left` one row down. Stops below the value row or at a TAB that leaves the grid.
void growingPaste(PointColumns& grid, const QString& text, int left, int top);

}  // namespace tavo::editors

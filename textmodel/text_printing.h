#pragma once
// Printing a text model: the window's text at its font's point size, broken into pages
// with margins.
#include <QString>

class QFont;
class QPagedPaintDevice;
class QTextDocument;

namespace tavo::textmodel {

// A copy of `text` for a page: every font given in screen pixels (the window's own font
// is) becomes the same size in points, so that it keeps its size on a printer's much finer
// grid.
QTextDocument* printableCopy(const QTextDocument& text, const QFont& font);

// Prints `text` in `font` on as many pages as it needs, with the document title `title`.
void printText(const QTextDocument& text, const QFont& font, const QString& title,
               QPagedPaintDevice& device);

}  // namespace tavo::textmodel

#pragma once
// Painting a diagram onto a canvas with the pen-position wrapper: the element shapes in
// their two drawing states with numbers and labels, the connection circles, and each
// connection by replaying the pen steps of its route. Also the previews that editing
// shows on a copy of the canvas.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

#include "diagram/diagram.h"
#include "diagram/editing.h"
#include "diagram/routing.h"

namespace tavo::ui {
class PenCanvas;
}

namespace tavo::diagramwindow {

// The font the canvas writes with, and its colour.
struct CanvasFont {
    QFont font;
    QColor color = Qt::black;
};

// A fresh white canvas of the size.
QImage NewBMP(QSize size);

void PreparePenBrushForNoSel(ui::PenCanvas& canvas);
void PreparePenBrushForSel(ui::PenCanvas& canvas);

// The four shapes around `centre`: the outer shape not selected, then the inner shape in
// the selected state when `selected`. half is the element's half size.
void PaintState(ui::PenCanvas& canvas, Point centre, QSize half, bool selected);
void paintvar(ui::PenCanvas& canvas, Point centre, QSize half, bool selected);
void PaintConst(ui::PenCanvas& canvas, Point centre, QSize half, bool selected);
void PaintListFunction(ui::PenCanvas& canvas, Point centre, QSize half, bool selected,
                       const std::string& LFCalc);

// Element i with its shape, its number when numbering is on, and its label.
void PaintElement(const Diagram& d, std::int32_t i, ui::PenCanvas& canvas);

// A connection circle of radius CrD around the point, in the current pen colour.
void PaintCrossPoint(ui::PenCanvas& canvas, Point at, std::int32_t CrD);

// One connection from the source centre through the begin point to the end point, in the
// current pen style; blue and red as its route says. `steps` is scratch space.
void PaintConection(ui::PenCanvas& canvas, Point from, Point begin, Point end,
                    std::vector<PenStep>& steps);

// The whole diagram on a canvas that is white: elements first, then the connections on
// top of them.
void paintDiagram(const Diagram& d, ui::PenCanvas& canvas);

// What an edit shows while the mouse moves, drawn over a copy of the canvas.
void paintPreview(const Diagram& d, const Preview& preview, ui::PenCanvas& canvas);

}  // namespace tavo::diagramwindow

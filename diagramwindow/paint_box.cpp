#include "diagramwindow/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavo::diagramwindow {

namespace {
QPoint where(const QMouseEvent* event) {
    return event->position().toPoint();
}
}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    // Moves without a button are reported too: editing reads the last mouse position.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::showPicture(const QImage& picture) {
    shown_ = picture;
    if (size() != picture.size()) setFixedSize(picture.size());
    update();
}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::white);
    painter.drawImage(area, shown_, area);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(where(event), event->modifiers().testFlag(Qt::ShiftModifier));
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMove(where(event));
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(where(event));
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClick(where(event));
    emit mouseDown(where(event), event->modifiers().testFlag(Qt::ShiftModifier));
}

}  // namespace tavo::diagramwindow

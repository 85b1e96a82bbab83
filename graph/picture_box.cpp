#include "graph/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavo::graph {

PictureBox::PictureBox(const QImage& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    pictureReplaced();
}

void PictureBox::pictureReplaced() {
    setFixedSize(picture_.isNull() ? QSize(0, 0) : picture_.size());
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    const QRect area = event->rect() & picture_.rect();
    painter.drawImage(area.topLeft(), picture_, area);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button over the picture.
void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent*) {
    emit mouseMoved();
}

}  // namespace tavo::graph

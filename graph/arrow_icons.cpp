#include "graph/arrow_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tavo::graph {

namespace {

const QColor kInk(30, 80, 160);
const QColor kDisabledInk(160, 160, 160);

// One arrow along the line at height y of a 24 × 24 square, pointing right or left.
QPainterPath arrow(qreal y, bool right) {
    const qreal tip = right ? 21 : 3;
    const qreal tail = right ? 3 : 21;
    const qreal back = right ? tip - 8 : tip + 8;
    QPainterPath path;
    path.moveTo(tail, y - 2);
    path.lineTo(back, y - 2);
    path.lineTo(back, y - 7);
    path.lineTo(tip, y);
    path.lineTo(back, y + 7);
    path.lineTo(back, y + 2);
    path.lineTo(tail, y + 2);
    path.closeSubpath();
    return path;
}

QPainterPath pictureOf(ArrowPicture picture) {
    switch (picture) {
        case ArrowPicture::Right:
            return arrow(12, true);
        case ArrowPicture::Left:
            return arrow(12, false);
        case ArrowPicture::Exchange:
            break;
    }
    QPainterPath both = arrow(7, true);
    both.addPath(arrow(17, false));
    return both;
}

// Drawn afresh at the size and density asked for, so that the arrows stay sharp.
class ArrowEngine : public QIconEngine {
  public:
    explicit ArrowEngine(ArrowPicture picture) : picture_(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        const qreal side = std::min(rect.width(), rect.height());
        painter->scale(side / 24.0, side / 24.0);
        painter->setPen(Qt::NoPen);
        painter->setBrush(mode == QIcon::Disabled ? kDisabledInk : kInk);
        painter->drawPath(pictureOf(picture_));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new ArrowEngine(picture_); }

  private:
    ArrowPicture picture_;
};

}  // namespace

QIcon arrowIcon(ArrowPicture picture) {
    return QIcon(new ArrowEngine(picture));
}

}  // namespace tavo::graph

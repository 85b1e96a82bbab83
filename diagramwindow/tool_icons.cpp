#include "diagramwindow/tool_icons.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace tavo::diagramwindow {

namespace {

const QColor kRed(220, 0, 0);
const QColor kBlue(0, 0, 230);
const QColor kGreen(0, 128, 0);

QPen pen(const QColor& color, qreal width = 1.5) {
    QPen p(color, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// `size` in the units of the 16 by 16 box the painter is scaled to.
void letters(QPainter& p, const QString& text, const QColor& color, bool italic, int size) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(size);
    font.setBold(true);
    font.setItalic(italic);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
}

void doubleCircle(QPainter& p) {
    p.setPen(pen(kRed, 1.3));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.drawEllipse(QPointF(8, 8), 4, 4);
}

void arrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QLineF back(tip, from);
    QLineF wing1 = back;
    wing1.setLength(4.5);
    QLineF wing2 = wing1;
    wing1.setAngle(back.angle() + 30);
    wing2.setAngle(back.angle() - 30);
    p.setPen(pen(kRed, 1.5));
    p.drawLine(wing1);
    p.drawLine(wing2);
}

void drawTool(QPainter& p, ToolIcon which) {
    p.setBrush(Qt::NoBrush);
    switch (which) {
        case ToolIcon::State:
            p.setPen(pen(kRed));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 2.5, 11, 11));
            break;
        case ToolIcon::Intermediate: {
            p.setPen(pen(kRed));
            p.setBrush(Qt::white);
            const QPointF corners[] = {{1.5, 8}, {8, 14.5}, {14.5, 8}, {8, 1.5}};
            p.drawPolygon(corners, 4);
            break;
        }
        case ToolIcon::Listed: {
            doubleCircle(p);
            p.setPen(pen(kBlue, 1.2));
            const QPointF points[] = {{5.5, 10}, {7, 7}, {9, 9}, {10.5, 6}};
            p.drawPolyline(points, 4);
            break;
        }
        case ToolIcon::Constant:
            doubleCircle(p);
            break;
        case ToolIcon::Delete:
            p.setPen(pen(kRed, 2.2));
            p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
            p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
            break;
        case ToolIcon::Conection: {
            QPainterPath path(QPointF(2, 13));
            path.quadTo(QPointF(4, 3), QPointF(13.5, 4));
            p.setPen(pen(kBlue));
            p.drawPath(path);
            arrowHead(p, QPointF(13.5, 4), QPointF(9, 3.2));
            break;
        }
        case ToolIcon::ConectionCircles:
            p.setPen(pen(kBlue, 1.3));
            p.drawLine(QPointF(5, 11), QPointF(11, 5));
            p.drawEllipse(QPointF(4, 12), 2.5, 2.5);
            p.setPen(pen(kRed, 1.3));
            p.drawEllipse(QPointF(12, 4), 2.5, 2.5);
            break;
        case ToolIcon::CircleSize:
            p.setPen(pen(kBlue, 1.3));
            p.drawEllipse(QPointF(4.5, 11), 2, 2);
            p.drawEllipse(QPointF(10.5, 6.5), 4, 4);
            break;
        case ToolIcon::Numbers:
            letters(p, QStringLiteral("12"), Qt::black, false, 10);
            break;
        case ToolIcon::Export:
            letters(p, QStringLiteral("eX"), kGreen, true, 11);
            break;
        case ToolIcon::Check: {
            p.setPen(pen(kGreen, 2.2));
            const QPointF tick[] = {{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}};
            p.drawPolyline(tick, 3);
            break;
        }
        case ToolIcon::Run: {
            p.setPen(pen(kGreen, 1));
            p.setBrush(kGreen);
            const QPointF play[] = {{4, 2.5}, {13.5, 8}, {4, 13.5}};
            p.drawPolygon(play, 3);
            break;
        }
        case ToolIcon::Names:
            letters(p, QStringLiteral("ab"), kBlue, false, 10);
            break;
        case ToolIcon::Undo: {
            QPainterPath path(QPointF(4, 6));
            path.cubicTo(QPointF(9, 1.5), QPointF(15, 5), QPointF(13, 10));
            path.cubicTo(QPointF(12, 13), QPointF(8, 14), QPointF(5.5, 13));
            p.setPen(pen(kBlue, 1.6));
            p.drawPath(path);
            p.setPen(pen(kBlue, 1.6));
            p.drawLine(QPointF(4, 6), QPointF(4, 1.5));
            p.drawLine(QPointF(4, 6), QPointF(8.5, 6.5));
            break;
        }
    }
}

// Draws on demand at the requested size, so every pixel ratio gets its own sharp picture.
class ToolIconEngine : public QIconEngine {
  public:
    explicit ToolIconEngine(ToolIcon which) : which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        if (mode == QIcon::Disabled) painter->setOpacity(0.3);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        drawTool(*painter, which_);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap picture(size * scale);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            paint(&painter, QRect(QPoint(0, 0), picture.size()), mode, state);
        }
        picture.setDevicePixelRatio(scale);
        return picture;
    }

    QIconEngine* clone() const override { return new ToolIconEngine(which_); }

  private:
    ToolIcon which_;
};

}  // namespace

QIcon toolIcon(ToolIcon which) {
    return QIcon(new ToolIconEngine(which));
}

}  // namespace tavo::diagramwindow

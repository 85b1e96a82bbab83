#include "shell/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

namespace tavo::shell {

namespace {

constexpr int kSize = 32;
const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 245);
const QColor kBlue(40, 90, 170);
const QColor kRed(190, 30, 30);
const QColor kGreen(30, 140, 50);

using Drawing = std::function<void(QPainter&)>;

void page(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(r);
}

void textLines(QPainter& p, const QRectF& r, int count) {
    p.setPen(QPen(kBlue, 1.5));
    for (int i = 0; i < count; ++i) {
        const qreal y = r.top() + 5 + i * 5;
        p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
    }
}

void magnifier(QPainter& p, QPointF centre, qreal radius) {
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(radius * 0.7, radius * 0.7),
               centre + QPointF(radius * 1.8, radius * 1.8));
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(200, 225, 255));
    p.drawEllipse(centre, radius, radius);
}

void printer(QPainter& p) {
    page(p, QRectF(9, 3, 14, 10));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(170, 170, 175));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
    page(p, QRectF(8, 20, 16, 9));
}

void open(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(230, 190, 80));
    p.drawPolygon(QPolygonF({{3, 8}, {12, 8}, {14, 11}, {27, 11}, {27, 26}, {3, 26}}));
    p.setBrush(QColor(250, 215, 110));
    p.drawPolygon(QPolygonF({{7, 15}, {30, 15}, {26, 26}, {3, 26}}));
}

void save(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(8, 18, 16, 10));
}

void selectAll(QPainter& p) {
    page(p, QRectF(5, 3, 22, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 170, 240));
    p.drawRect(QRectF(8, 6, 16, 20));
    textLines(p, QRectF(5, 3, 22, 26), 4);
}

void find(QPainter& p) {
    magnifier(p, QPointF(13, 13), 8);
}

void replace(QPainter& p) {
    magnifier(p, QPointF(11, 11), 6.5);
    p.setPen(QPen(kGreen, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(17, 26), QPointF(29, 26));
    p.drawPolyline(QPolygonF({{25, 22}, {29, 26}, {25, 30}}));
}

void font(QPainter& p) {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("A"));
}

void color(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    const QColor colours[] = {kRed, kGreen, kBlue, QColor(240, 200, 40)};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawEllipse(QRectF(3 + (i % 2) * 14, 3 + (i / 2) * 14, 12, 12));
    }
}

void printerSetup(QPainter& p) {
    printer(p);
    p.setPen(QPen(kGreen, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(24, 8), 5, 5);
}

void cut(QPainter& p) {
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 3), QPointF(21, 20));
    p.drawLine(QPointF(22, 3), QPointF(11, 20));
    p.setPen(QPen(kRed, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9, 24), 4.5, 4.5);
    p.drawEllipse(QPointF(23, 24), 4.5, 4.5);
}

void remove(QPainter& p) {
    p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
}

void paste(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(QRectF(4, 5, 20, 24), 2, 2);
    p.setBrush(QColor(160, 160, 165));
    p.drawRect(QRectF(9, 2, 10, 6));
    page(p, QRectF(13, 12, 16, 18));
    textLines(p, QRectF(13, 12, 16, 18), 3);
}

void undo(QPainter& p) {
    QPainterPath path(QPointF(9, 14));
    path.cubicTo(QPointF(14, 6), QPointF(28, 8), QPointF(25, 22));
    p.setPen(QPen(kBlue, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF({{3, 17}, {6, 7}, {14, 15}}));
}

void copy(QPainter& p) {
    page(p, QRectF(4, 3, 16, 20));
    textLines(p, QRectF(4, 3, 16, 20), 3);
    page(p, QRectF(12, 10, 16, 20));
    textLines(p, QRectF(12, 10, 16, 20), 3);
}

void clear(QPainter& p) {
    page(p, QRectF(5, 3, 22, 26));
    p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 9), QPointF(23, 23));
}

void run(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF({{8, 4}, {27, 16}, {8, 28}}));
}

void graph(QPainter& p) {
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(4, 3), QPointF(4, 28));
    p.drawLine(QPointF(4, 28), QPointF(29, 28));
    QPainterPath curve(QPointF(5, 25));
    curve.cubicTo(QPointF(14, 25), QPointF(16, 5), QPointF(28, 6));
    p.setPen(QPen(kRed, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

const std::map<QString, Drawing>& drawings() {
    static const std::map<QString, Drawing> table = {
        {QStringLiteral("OpenButton"), open},
        {QStringLiteral("SaveButton"), save},
        {QStringLiteral("SelectallButton"), selectAll},
        {QStringLiteral("FindButton"), find},
        {QStringLiteral("ReplaceButton"), replace},
        {QStringLiteral("FontButton"), font},
        {QStringLiteral("ColorButton"), color},
        {QStringLiteral("PrintButton"), printer},
        {QStringLiteral("PrinterSetupButton"), printerSetup},
        {QStringLiteral("CutButton"), cut},
        {QStringLiteral("DeleteButton"), remove},
        {QStringLiteral("PasteButton"), paste},
        {QStringLiteral("UndoButton"), undo},
        {QStringLiteral("CopyButton"), copy},
        {QStringLiteral("ClearButton"), clear},
        {QStringLiteral("RunButton"), run},
        {QStringLiteral("GraphBttn"), graph},
    };
    return table;
}

}  // namespace

QIcon toolbarIcon(const QString& buttonName) {
    const auto found = drawings().find(buttonName);
    if (found == drawings().end()) return {};
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    found->second(painter);
    painter.end();
    return QIcon(pixmap);
}

}  // namespace tavo::shell

#include "editors/dialog_looks.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace tavo::editors {

namespace {

constexpr int kIconSize = 24;
const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 245);
const QColor kLines(40, 90, 170);

void sheet(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(QPen(kLines, 1.2));
    for (qreal y = r.top() + 4; y < r.bottom() - 2; y += 4)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

QIcon drawnIcon(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

QFont dialogFont() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    return font;
}

QFont keypadFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

void applyFont(std::initializer_list<QWidget*> widgets, const QFont& font, const QColor& color) {
    for (QWidget* widget : widgets) {
        widget->setFont(font);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        palette.setColor(QPalette::ButtonText, color);
        widget->setPalette(palette);
    }
}

QIcon pasteIcon() {
    return drawnIcon([](QPainter& p) {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(190, 140, 80));
        p.drawRoundedRect(QRectF(2, 3, 15, 19), 2, 2);
        p.setBrush(QColor(160, 160, 165));
        p.drawRect(QRectF(6, 1, 7, 4));
        sheet(p, QRectF(9, 9, 13, 14));
    });
}

QIcon copyIcon() {
    return drawnIcon([](QPainter& p) {
        sheet(p, QRectF(2, 2, 13, 15));
        sheet(p, QRectF(9, 8, 13, 15));
    });
}

}  // namespace tavo::editors

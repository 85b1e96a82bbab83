#pragma once
// Reading a picture's pixels back in tests.
#include <QColor>
#include <QImage>
#include <QRect>

inline QColor colourAt(const QImage& picture, int x, int y) {
    return QColor(picture.pixel(x, y)).toRgb();
}

inline int countColour(const QImage& picture, const QRect& area, const QColor& colour) {
    int count = 0;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (picture.pixel(x, y) == colour.rgb()) ++count;
    return count;
}

// The smallest rectangle holding every pixel of the colour within the area; null if none.
inline QRect colourBounds(const QImage& picture, const QRect& area, const QColor& colour) {
    QRect bounds;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (picture.pixel(x, y) == colour.rgb()) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline bool hasColour(const QImage& picture, const QRect& area, const QColor& colour) {
    return countColour(picture, area, colour) > 0;
}

inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kBlue(0, 0, 255);

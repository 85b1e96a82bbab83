#pragma once
// Reading a painted canvas back.
#include <QImage>
#include <QRect>

inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kGreen = qRgb(0, 128, 0);

inline QRgb pixelAt(const QImage& picture, int x, int y) {
    return (picture.pixel(x, y) & 0xffffffu) | 0xff000000u;
}

// Whether any pixel of the area differs from white.
inline bool inkIn(const QImage& picture, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pixelAt(picture, x, y) != kWhite) return true;
    return false;
}

// The leftmost column of the area holding a pixel of the colour, or -1.
inline int leftmostColumn(const QImage& picture, QRect area, QRgb color) {
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (pixelAt(picture, x, y) == color) return x;
    return -1;
}

inline bool hasColor(const QImage& picture, QRect area, QRgb color) {
    return leftmostColumn(picture, area, color) >= 0;
}

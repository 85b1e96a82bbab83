#include "diagramwindow/canvas_picture.h"

#include <QBuffer>
#include <QImageWriter>

namespace tavo::diagramwindow {

std::optional<QByteArray> canvasPictureBytes(const QImage& canvas, DiagramFileKind kind) {
    if (canvas.isNull() || kind == DiagramFileKind::Vec) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, kind == DiagramFileKind::Bmp ? QByteArrayLiteral("BMP")
                                                              : QByteArrayLiteral("PNG"));
    if (!writer.write(canvas.convertToFormat(QImage::Format_RGB32))) return std::nullopt;
    return bytes;
}

}  // namespace tavo::diagramwindow

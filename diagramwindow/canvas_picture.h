#pragma once
// The canvas as the bytes of a picture file.
#include <QByteArray>
#include <QImage>
#include <optional>

#include "diagramwindow/save_rules.h"

namespace tavo::diagramwindow {

// A Windows bitmap or a PNG file; nothing for a null picture, for a .vec kind, or when the
// picture cannot be encoded.
std::optional<QByteArray> canvasPictureBytes(const QImage& canvas, DiagramFileKind kind);

}  // namespace tavo::diagramwindow

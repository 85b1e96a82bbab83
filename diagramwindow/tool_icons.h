#pragma once
// The pictures of the diagram window's tool buttons, drawn at whatever size and pixel
// ratio the screen asks for, so that they stay sharp on high-resolution screens.
#include <QIcon>

namespace tavo::diagramwindow {

enum class ToolIcon {
    State,
    Intermediate,
    Listed,
    Constant,
    Delete,
    Conection,
    ConectionCircles,
    CircleSize,
    Numbers,
    Export,
    Check,
    Run,
    Names,
    Undo,
};

QIcon toolIcon(ToolIcon which);

}  // namespace tavo::diagramwindow

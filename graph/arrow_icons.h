#pragma once
// The pictures of the graph dialog's buttons, drawn by the program at every pixel density.
#include <QIcon>

namespace tavo::graph {

enum class ArrowPicture {
    Right,     // move to the list on the right, or into the field beside
    Left,      // move back to the list on the left
    Exchange,  // both at once
};

QIcon arrowIcon(ArrowPicture picture);

}  // namespace tavo::graph

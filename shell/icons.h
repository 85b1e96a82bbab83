#pragma once
// The pictures of the toolbar buttons, drawn by the program itself so that it ships no
// third-party artwork.
#include <QIcon>
#include <QString>

namespace tavo::shell {

// The picture of the toolbar button with this object name; a null icon for an unknown one.
QIcon toolbarIcon(const QString& buttonName);

}  // namespace tavo::shell

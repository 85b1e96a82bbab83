#pragma once
// Fonts, colours and pictures the element dialogs share.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <initializer_list>

class QWidget;

namespace tavo::editors {

// 16-pixel Times New Roman, the dialogs' own font until the font command gives another.
QFont dialogFont();
// 13-pixel MS Sans Serif of the keypad, complete in itself so that the font of the frame
// around it does not reach it.
QFont keypadFont();
// Gives each widget the font and the text colour.
void applyFont(std::initializer_list<QWidget*> widgets, const QFont& font, const QColor& color);

// The pictures of the paste and copy-all buttons.
QIcon pasteIcon();
QIcon copyIcon();

}  // namespace tavo::editors

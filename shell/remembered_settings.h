#pragma once
// What the program keeps from one session to the next, in the user's settings (QSettings,
// organisation and program "TAVO"): the language last chosen, the main window's size and
// place, and the font of the diagram canvas. The last folder of each kind of document is
// kept by ui/file_folders.h, the recent files by recent_files.h.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

#include "engine/language.h"

namespace tavo::shell {

// Empty until a language was chosen: the first start keeps its own language.
QString rememberedLanguage();
void rememberLanguage(Language language);

// QWidget::saveGeometry's bytes; empty until a main window closed.
QByteArray rememberedWindowGeometry();
void rememberWindowGeometry(const QByteArray& geometry);

struct CanvasFont {
    QFont font;
    QColor color;
};
std::optional<CanvasFont> rememberedCanvasFont();
void rememberCanvasFont(const QFont& font, const QColor& color);

}  // namespace tavo::shell

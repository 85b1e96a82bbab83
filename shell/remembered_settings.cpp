#include "shell/remembered_settings.h"

#include <QSettings>

#include "ui/language.h"

namespace tavo::shell {

namespace {

const QString kLanguage = QStringLiteral("language");
const QString kGeometry = QStringLiteral("mainwindow/geometry");
const QString kCanvasFont = QStringLiteral("canvas/font");
const QString kCanvasColor = QStringLiteral("canvas/color");

}  // namespace

QString rememberedLanguage() {
    return QSettings().value(kLanguage).toString();
}

void rememberLanguage(Language language) {
    QSettings().setValue(kLanguage, ui::languageName(language));
}

QByteArray rememberedWindowGeometry() {
    return QSettings().value(kGeometry).toByteArray();
}

void rememberWindowGeometry(const QByteArray& geometry) {
    QSettings().setValue(kGeometry, geometry);
}

std::optional<CanvasFont> rememberedCanvasFont() {
    const QSettings settings;
    const QString text = settings.value(kCanvasFont).toString();
    QFont font;
    // QFont::toString writes at least ten fields; anything shorter is damaged and is
    // forgotten rather than trusted.
    if (text.count(QLatin1Char(',')) < 9 || !font.fromString(text)) return std::nullopt;
    QColor color(settings.value(kCanvasColor).toString());
    if (!color.isValid()) color = Qt::black;
    return CanvasFont{font, color};
}

void rememberCanvasFont(const QFont& font, const QColor& color) {
    QSettings settings;
    settings.setValue(kCanvasFont, font.toString());
    settings.setValue(kCanvasColor, color.name(QColor::HexArgb));
}

}  // namespace tavo::shell

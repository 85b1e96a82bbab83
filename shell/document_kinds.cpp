#include "shell/document_kinds.h"

#include <QFileInfo>

namespace tavo::shell {

using ui::ChildKind;

namespace {
QString asciiLower(QString text) {
    for (QChar& c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + ('a' - 'A'));
    }
    return text;
}
}  // namespace

QString lowerExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return {};
    return asciiLower(name.mid(dot));
}

std::optional<ChildKind> kindForOpen(const QString& path) {
    const QString ext = lowerExtension(path);
    if (ext == u".bmp" || ext == u".stm" || ext == u".png") return ChildKind::Graph;
    if (ext == u".tbl") return ChildKind::Table;
    if (ext == u".vec") return ChildKind::Diagram;
    if (ext == u".ptm" || ext == u".txt") return ChildKind::Text;
    return std::nullopt;
}

std::optional<ChildKind> kindForCommandLine(const QString& path) {
    const QString ext = lowerExtension(path);
    if (ext == u".rtf") return ChildKind::Text;
    return kindForOpen(path);
}

}  // namespace tavo::shell

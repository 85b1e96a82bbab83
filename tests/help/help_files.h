#pragma once
// Reading the help pages as the tests look at them: their HTML, their anchors, their links
// and their text as the help window shows it.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include "helpwindow/help_pages.h"

namespace tavo::help::testing {

inline const QStringList kLanguages = {QStringLiteral("English"), QStringLiteral("Vietnamese")};

inline QString pagesFolder(const QString& language) {
    registerHelpPages();
    return QStringLiteral(":/help/") + languageFolder(language.toStdString());
}

// The page names of a language, sorted.
inline QStringList pageNames(const QString& language) {
    QStringList names = QDir(pagesFolder(language)).entryList(QDir::Files, QDir::Name);
    return names;
}

inline QString pageHtml(const QString& language, const QString& file) {
    QFile page(pagesFolder(language) + u'/' + file);
    if (!page.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(page.readAll());
}

// The anchors a page defines: id="..." and name="...".
inline QSet<QString> anchorsOf(const QString& html) {
    QSet<QString> anchors;
    static const QRegularExpression anchor(QStringLiteral(R"re((?:id|name)="([^"]+)")re"));
    for (const auto& match : anchor.globalMatch(html)) anchors.insert(match.captured(1));
    return anchors;
}

inline QStringList linksOf(const QString& html) {
    QStringList links;
    static const QRegularExpression href(QStringLiteral(R"re(href="([^"]+)")re"));
    for (const auto& match : href.globalMatch(html)) links << match.captured(1);
    return links;
}

// The text of the page as the browser shows it, entities resolved.
inline QString pageText(const QString& language, const QString& file) {
    QTextDocument document;
    document.setHtml(pageHtml(language, file));
    return document.toPlainText();
}

// Whether "file.html#anchor" names a page of the language and, with an anchor, one of its
// anchors.
inline bool pageExists(const QString& language, const QString& page) {
    const qsizetype hash = page.indexOf(u'#');
    const QString file = hash < 0 ? page : page.left(hash);
    const QString html = pageHtml(language, file);
    if (html.isEmpty()) return false;
    return hash < 0 || anchorsOf(html).contains(page.mid(hash + 1));
}

// The text of an anchored part of a page: from the element with the anchor to the next
// heading of the same or a higher level, as plain text.
inline QString sectionText(const QString& language, const QString& page) {
    const qsizetype hash = page.indexOf(u'#');
    const QString html = pageHtml(language, page.left(hash));
    const qsizetype at = html.indexOf(QStringLiteral("id=\"") + page.mid(hash + 1) + u'"');
    if (at < 0) return {};
    const qsizetype start = html.lastIndexOf(u'<', at);
    static const QRegularExpression nextHeading(QStringLiteral("<h[1-3][ >]"));
    const qsizetype end = html.indexOf(nextHeading, at);
    QTextDocument document;
    document.setHtml(html.mid(start, end < 0 ? -1 : end - start));
    return document.toPlainText();
}

}  // namespace tavo::help::testing

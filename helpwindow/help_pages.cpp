#include "helpwindow/help_pages.h"

#include <QFile>

#include "helpwindow/help_topics.h"
#include "ui/language.h"

// Outside any namespace, as the resource's initialiser is.
static void initialiseHelpResource() {
    Q_INIT_RESOURCE(help_pages);
}

namespace tavo::help {

void registerHelpPages() {
    static const bool registered = [] {
        initialiseHelpResource();
        return true;
    }();
    (void)registered;
}

QString languageFolder(Language language) {
    return ui::isVietnamese(language) ? QStringLiteral("vi") : QStringLiteral("en");
}

QUrl pageUrl(const QString& page, Language language) {
    registerHelpPages();
    const qsizetype hash = page.indexOf(u'#');
    QString file = hash < 0 ? page : page.left(hash);
    const QString anchor = hash < 0 ? QString() : page.mid(hash + 1);
    const QString folder = QStringLiteral(":/help/") + languageFolder(language) + u'/';
    const bool known = !file.isEmpty() && QFile::exists(folder + file);
    if (!known) file = QString::fromLatin1(kContentsPage);
    QUrl url(QStringLiteral("qrc") + folder + file);
    if (known && !anchor.isEmpty()) url.setFragment(anchor);
    return url;
}

QString pageOfUrl(const QUrl& url) {
    const QString file = url.fileName();
    return url.hasFragment() ? file + u'#' + url.fragment() : file;
}

}  // namespace tavo::help

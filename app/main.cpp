#include <QApplication>
#include <QLocale>

#include "app/window_factory.h"
#include "shell/tsimform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TAVO"));
    QApplication::setApplicationName(QStringLiteral("TAVO"));
    QApplication::setApplicationVersion(QStringLiteral(TAVO_VERSION));
    // Ties the windows to the menu entry tavo.desktop, for its name and icon.
    QApplication::setDesktopFileName(QStringLiteral("tavo"));

    tavo::app::ProgramWindowFactory factory;
    tavo::shell::tsimform form(factory);
    form.session().decimalSeparator = QLocale::system().decimalPoint().toStdString();
    form.show();
    return app.exec();
}

#include <QApplication>
#include <QLocale>

#include "tsimform.h"
#include "window_factory.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TAVO"));
    QApplication::setApplicationName(QStringLiteral("TAVO"));
    QApplication::setApplicationVersion(QStringLiteral(TAVO_VERSION));
    // Ties the windows to the menu entry tavo.desktop, for its name and icon.
    QApplication::setDesktopFileName(QStringLiteral("tavo"));

    tavo::app::ProgramWindowFactory factory;
    tavo::shell::tsimform form(factory);
    form.engine().decimalSeparator = QLocale::system().decimalPoint().toStdString();
    form.show();
    return app.exec();
}

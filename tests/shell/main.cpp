#include <QApplication>
#include <QTest>

#include "suites.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TAVO"));
    int failures = 0;
    for (auto make : {makeRulesTest, makeDialogsTest, makeMainWindowTest, makeChildWindowsTest,
                      makeDocumentsTest}) {
        auto test = make();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

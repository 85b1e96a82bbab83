#include <QApplication>
#include <QTest>

#include "suites.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failures = 0;
    for (auto make :
         {makeSaveRulesTest, makeEditorFilesTest, makeEditorToolbarTest, makeEditorSearchTest,
          makeEditorPrintingTest}) {
        auto test = make();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

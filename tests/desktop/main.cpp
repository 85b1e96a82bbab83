#include "qt_suites.h"
#include "suites.h"

int main(int argc, char** argv) {
    return tavo::testing::runSuites(argc, argv,
                                    {makeQtDialogsTest, makeRememberedTest, makeRecentFilesTest});
}

#pragma once
// The main of a Qt Test program that holds several test objects (suites).
//   PROGRAM                         runs every suite
//   PROGRAM --list                  prints "Suite function" for every test function
//   PROGRAM --suite Suite [args]    runs one suite with Qt Test's own arguments, e.g. a
//                                   function name, so that CTest runs one function at a time
#include <QApplication>
#include <QMetaMethod>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace tavo::testing {

using SuiteMaker = std::unique_ptr<QObject> (*)();

// A private slot that Qt Test runs as a test function.
inline bool isTestFunction(const QMetaMethod& method) {
    if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private ||
        method.parameterCount() != 0)
        return false;
    const QByteArray name = method.name();
    return name != "initTestCase" && name != "cleanupTestCase" && name != "init" &&
           name != "cleanup" && !name.endsWith("_data");
}

// Forgets what earlier main windows of the test program remembered (language, window
// size, canvas font, recent files, folders), so that the next one starts as at a first
// start.
inline void forgetSettings() {
    QSettings().clear();
}

inline int runSuites(int argc, char** argv, std::initializer_list<SuiteMaker> makers) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TAVO"));
    QApplication::setApplicationName(QStringLiteral("TAVO"));
    // What the program keeps between sessions goes to a folder of the tests' own, and
    // each test program starts as at a first start: nothing an earlier run remembered
    // (a language, a window size, recent files) reaches it.
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    // Recovery copies too: no copy another test program left is offered to this one.
    const QTemporaryDir recoveryFolder;
    app.setProperty("tavoRecoveryFolder", recoveryFolder.path());
    std::vector<std::unique_ptr<QObject>> suites;
    for (SuiteMaker make : makers) suites.push_back(make());

    if (argc >= 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const auto& suite : suites) {
            const QMetaObject* meta = suite->metaObject();
            for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
                if (isTestFunction(meta->method(i)))
                    std::printf("%s %s\n", meta->className(), meta->method(i).name().constData());
            }
        }
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "--suite") == 0) {
        for (const auto& suite : suites) {
            if (std::strcmp(suite->metaObject()->className(), argv[2]) != 0) continue;
            // Qt Test sees the program name followed by the arguments after the suite.
            std::vector<char*> rest{argv[0]};
            for (int i = 3; i < argc; ++i) rest.push_back(argv[i]);
            return QTest::qExec(suite.get(), static_cast<int>(rest.size()), rest.data());
        }
        std::fprintf(stderr, "no suite %s\n", argv[2]);
        return 2;
    }
    int failures = 0;
    for (const auto& suite : suites) failures += QTest::qExec(suite.get(), argc, argv);
    return failures == 0 ? 0 : 1;
}

}  // namespace tavo::testing

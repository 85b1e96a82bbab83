// The examples: each one listed for Help > Examples is in the folder and explained on its
// page in both languages, each runs through tavo-run (a diagram with the time frame its page
// states), and each drawn example computes what its text model computes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "helpwindow/help_examples.h"
#include "tests/help/help_files.h"
#include "tests/help/suites.h"

using namespace tavo::help;
using namespace tavo::help::testing;

namespace {

const QString kExamplesDir = QStringLiteral(TAVO_SOURCE_DIR "/examples");

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run tavoRun(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(TAVO_RUN_PATH), arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// The arguments that run an example and write its table as CSV on standard output.
QStringList runArguments(const Example& example) {
    QStringList arguments{kExamplesDir + u'/' + QLatin1String(example.file)};
    if (example.isDiagram())
        arguments << QStringLiteral("--start") << QLatin1String(example.start)
                  << QStringLiteral("--end") << QLatin1String(example.end)
                  << QStringLiteral("--step") << QLatin1String(example.step);
    return arguments << QStringLiteral("--csv") << QStringLiteral("-");
}

}  // namespace

class ExamplesTest : public QObject {
    Q_OBJECT
  private slots:
    void everyExampleIsListedWithItsPage() {
        QStringList listed;
        for (const Example& example : examples()) {
            listed << QLatin1String(example.file);
            for (const QString& language : kLanguages) {
                const QString page = QLatin1String(example.page);
                QVERIFY2(pageExists(language, page), qPrintable(page));
                const QString section = sectionText(language, page);
                QVERIFY2(section.contains(QLatin1String(example.file)), example.file);
                if (example.isDiagram()) {
                    const QString frame = language == QStringLiteral("English")
                                              ? QStringLiteral("begin %1, end %2, step %3")
                                              : QStringLiteral("bắt đầu %1, cuối %2, bước %3");
                    QVERIFY2(section.contains(frame.arg(QLatin1String(example.start),
                                                        QLatin1String(example.end),
                                                        QLatin1String(example.step))),
                             example.file);
                }
            }
            QVERIFY(exampleTitle(example, tavo::Language::Vietnamese) !=
                    exampleTitle(example, tavo::Language::English));
        }
        listed.sort();
        QCOMPARE(QDir(kExamplesDir)
                     .entryList({QStringLiteral("*.ptm"), QStringLiteral("*.vec")}, QDir::Files,
                                QDir::Name),
                 listed);
        // The text models listed, the drawn ones among them, and the kinds the help promises.
        int diagrams = 0;
        for (const Example& example : examples()) diagrams += example.isDiagram() ? 1 : 0;
        QVERIFY(diagrams >= 3);
        QVERIFY(listed.size() - diagrams >= 5);
    }

    void everyExampleRuns() {
        for (const Example& example : examples()) {
            const Run run = tavoRun(runArguments(example));
            QVERIFY2(run.status == 0,
                     qPrintable(QLatin1String(example.file) + u' ' + QString::fromUtf8(run.err)));
            QVERIFY2(run.err.isEmpty(), example.file);
            QVERIFY(run.out.count('\n') > 10);
        }
    }

    // A drawn example holds the same elements as its text model: both runs give one table.
    void everyDiagramComputesWhatItsTextModelComputes() {
        for (const Example& example : examples()) {
            if (!example.isDiagram()) continue;
            QString textModel = QLatin1String(example.file);
            textModel.replace(QStringLiteral(".vec"), QStringLiteral(".ptm"));
            const Run drawn = tavoRun(runArguments(example));
            const Run typed = tavoRun(
                {kExamplesDir + u'/' + textModel, QStringLiteral("--csv"), QStringLiteral("-")});
            QCOMPARE(drawn.status, 0);
            QCOMPARE(typed.status, 0);
            QCOMPARE(drawn.out, typed.out);
        }
    }

    // The build puts the examples where the program looks for them.
    void theBuildPutsTheExamplesBesideThePrograms() {
        for (const Example& example : examples()) {
            const QString copy =
                QStringLiteral(TAVO_BUILD_SHARE "/examples/") + QLatin1String(example.file);
            QVERIFY2(QFile::exists(copy), qPrintable(copy));
        }
        QVERIFY(examplesFolder().endsWith(QStringLiteral("/share/tavo/examples")));
    }
};

std::unique_ptr<QObject> makeExamplesTest() {
    return std::make_unique<ExamplesTest>();
}

#include "tst_examples.moc"

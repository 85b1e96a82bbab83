// The run from a diagram and its time frame dialog.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "results/results_grid.h"
#include "results/resultsform.h"
#include "tests/diagram/logistic_diagram.h"
#include "tests/diagramcommands/commands_fixture.h"
#include "tests/diagramcommands/suites.h"
#include "tests/support/main_window_parts.h"

using tavo::diagramcommands::TSetTime;
using tavo::diagramwindow::TDiagramWindow;
using tavo::results::TResultsForm;
using tavo::testing::part;

namespace {

struct Logistic : CommandsFixture {
    explicit Logistic(const std::string& language = "Vietnamese") : CommandsFixture(language) {
        d() = tavo::testing::logisticDiagram().d;
        commands.CheckButtonClick(w());
    }
    TResultsForm* table(std::size_t i) {
        return i < frame.children.size() ? dynamic_cast<TResultsForm*>(frame.children[i]) : nullptr;
    }
    void run(const QString& start, const QString& end, const QString& step) {
        answerTimeFrame(start, end, step);
        w().RunDiagramClick();
    }
};

}  // namespace

class DiagramRunTest : public QObject {
    Q_OBJECT
  private slots:
    // The model's table in a new window, shown unsaved; the graph command comes on.
    void aCheckedDiagramRunsIntoATable() {
        Logistic f;
        QTemporaryDir dir;
        const QString storefile = dir.filePath(QStringLiteral("results.tbl"));
        f.frame.session().settings.storefile = storefile.toStdString();
        f.run(QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));

        QVERIFY2(f.frame.scripted().messages.empty(),
                 qPrintable(f.frame.scripted().messages.empty() ? QString()
                                                                : f.frame.scripted().messages[0]));
        TResultsForm* table = f.table(0);
        QVERIFY(table);
        QCOMPARE(part<tavo::results::ResultsGrid>(*table, "StringGrid1")->RowCount(), 14);
        QCOMPARE(part<tavo::results::ResultsGrid>(*table, "StringGrid1")->ColCount(), 8);
        QCOMPARE(part<tavo::results::ResultsGrid>(*table, "StringGrid1")->Cells(2, 5),
                 QStringLiteral("12.97"));
        QCOMPARE(part<tavo::results::ResultsGrid>(*table, "StringGrid1")->Cells(7, 2),
                 QStringLiteral("/-+-/0=20/5=25/10=22"));
        QVERIFY(table->Modified);
        QVERIFY(!table->saved);
        QVERIFY(!QFile::exists(storefile));
        QVERIFY(f.frame.session().settings.saveresults);
        QVERIFY(f.frame.session().settings.run);
        QVERIFY(f.frame.graphEnabled);
        QVERIFY(f.frame.session().busy.idle());
    }

    // Each refusal names the first fault in the order of the checks, and the former model,
    // its results and the graph command stay as they were.
    void aRefusedTimeFrameChangesNothing_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("frame");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, const char* language, QStringList frame,
                            const char* message) {
            QTest::newRow(name) << QString::fromLatin1(language) << frame
                                << QString::fromUtf8(message);
        };
        row("not a number", "Vietnamese", {"0", "ten", "1"}, "Số liệu thời gian không phù hợp");
        row("empty", "English", {"", "10", "1"}, "Time data is not appropriate");
        row("zero step before backward", "Vietnamese", {"10", "0", "0"},
            "Lỗi: Bước thời gian bằng 0!");
        row("backward", "English", {"5", "1", "1"}, "Can not calculate timely backward...");
        row("negative", "Vietnamese", {"0", "10", "-1"}, "Lỗi: Thời gian âm!");
        row("point separator in a comma format", "English", {"0", "10", "0.5"},
            "Time data is not appropriate");
    }
    void aRefusedTimeFrameChangesNothing() {
        QFETCH(QString, language);
        QFETCH(QStringList, frame);
        QFETCH(QString, message);
        Logistic f(language.toStdString());
        f.frame.session().decimalSeparator = ",";
        f.run(QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("0,5"));
        QCOMPARE(f.frame.children.size(), 1u);
        const tavo::SimulationModel before = f.frame.session().model;

        f.run(frame[0], frame[1], frame[2]);
        QCOMPARE(f.frame.scripted().messages, std::vector<QString>{message});
        QCOMPARE(f.frame.children.size(), 1u);
        const tavo::SimulationModel& after = f.frame.session().model;
        QCOMPARE(after.ntime, before.ntime);
        QCOMPARE(after.timestep, before.timestep);
        QCOMPARE(after.statevalue, before.statevalue);
        QVERIFY(f.frame.session().settings.run);
        QVERIFY(f.frame.graphEnabled);
    }

    void aTimeFrameTooLargeForMemoryIsRefused() {
        Logistic f("English");
        f.run(QStringLiteral("0"), QStringLiteral("1e15"), QStringLiteral("1"));
        QCOMPARE(f.frame.scripted().messages.size(), 1u);
        QVERIFY(f.frame.scripted().messages[0].startsWith(
            QStringLiteral("The time frame is too large")));
        QVERIFY(f.frame.children.empty());
        QVERIFY(!f.frame.session().settings.run);
    }

    // An initial value that is not a number names the element and its text.
    void anInitialValueThatIsNoNumberIsNamed() {
        Logistic f("English");
        f.element(0).InitialValue = "0,3";
        f.run(QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        QCOMPARE(f.frame.scripted().messages,
                 std::vector<QString>{QStringLiteral(
                     "The initial value of the element \"Growth rate\" is not a number: \"0,3\"")});
        QVERIFY(f.frame.children.empty());
        QVERIFY(!f.frame.graphEnabled);
    }

    void aDiagramNotCheckedAsksNothing() {
        Logistic f("English");
        f.place(&TDiagramWindow::VarButtonClick, {600, 500});
        bool asked = false;
        f.frame.scripted().dialogScripts.push_back([&](QDialog&) {
            asked = true;
            return int(QDialog::Accepted);
        });
        f.w().RunDiagramClick();
        QVERIFY(!asked);
        QCOMPARE(f.frame.scripted().messages,
                 std::vector<QString>{QStringLiteral("Simulation scheme is not complete!")});
    }

    void aCancelledTimeFrameRunsNothing() {
        Logistic f;
        f.w().RunDiagramClick();
        QVERIFY(f.frame.scripted().messages.empty());
        QVERIFY(f.frame.children.empty());
        QVERIFY(!f.frame.session().settings.run);
    }

    // Every time the dialog is shown its fields are empty and its texts in the current
    // language; the same dialog serves every use.
    void theTimeFrameDialogStartsEmptyInTheCurrentLanguage() {
        Logistic f;
        TSetTime& dialog = f.commands.SetTime();
        f.run(QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        QString caption, proceed;
        QStringList fields;
        f.frame.setLanguage("English");
        f.frame.scripted().dialogScripts.push_back([&](QDialog& shown) {
            auto& times = static_cast<TSetTime&>(shown);
            caption = times.windowTitle();
            proceed = part<QPushButton>(times, "OKBttn")->text();
            fields = {part<QLineEdit>(times, "StartT")->text(),
                      part<QLineEdit>(times, "EndT")->text(),
                      part<QLineEdit>(times, "StepT")->text(),
                      part<QLabel>(times, "TBegin")->text(),
                      part<QLabel>(times, "TEnd")->text(),
                      part<QLabel>(times, "TStep")->text(),
                      part<QPushButton>(times, "CancelBttn")->text()};
            return int(QDialog::Rejected);
        });
        f.w().RunDiagramClick();
        QCOMPARE(&f.commands.SetTime(), &dialog);
        QCOMPARE(caption, QStringLiteral("TAVO - Set time frame of the model"));
        QCOMPARE(proceed, QStringLiteral("Proceed"));
        QCOMPARE(fields, (QStringList{QString(), QString(), QString(), QStringLiteral("Begin time"),
                                      QStringLiteral("End time"), QStringLiteral("Time step"),
                                      QStringLiteral("Cancel")}));
        f.frame.setLanguage("Vietnamese");
        dialog.show();
        QCOMPARE(dialog.windowTitle(),
                 QStringLiteral("TAVO - Xác định khung thời gian cho mô hình"));
        QCOMPARE(part<QPushButton>(dialog, "OKBttn")->text(), QStringLiteral("Tiếp tục"));
        QCOMPARE(part<QPushButton>(dialog, "CancelBttn")->text(), QStringLiteral("Thôi bỏ"));
        QCOMPARE(part<QLabel>(dialog, "TBegin")->text(), QStringLiteral("Thời điểm bắt đầu"));
        dialog.hide();
    }
};

std::unique_ptr<QObject> makeDiagramRunTest() {
    return std::make_unique<DiagramRunTest>();
}

#include "tst_diagram_run.moc"

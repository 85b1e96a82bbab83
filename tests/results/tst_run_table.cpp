// A run's table window forms its texts from its own copy of the run's values. Whatever it
// shows, saves, copies or exports is what a window holding the layout's texts gives.
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <random>

#include "engine/loader.h"
#include "engine/run.h"
#include "formats/layout.h"
#include "results/storedata.h"
#include "session/session_run.h"
#include "tests/engine/example_model.h"
#include "tests/results/results_fixture.h"
#include "tests/results/suites.h"
#include "tests/support/zip_member.h"

using tavo::results::CellRange;
using tavo::results::TResultsForm;

namespace {

// Stocks that grow, shrink and swing through many magnitudes (so that values take both the
// fixed and the scientific notation), constants of every form, a listed element, and names
// beyond ASCII; times of ten digits show the wider format of the time column.
std::vector<std::string> generatedModel(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> rate(-0.9, 2.5);
    std::uniform_int_distribution<int> magnitude(-3, 6);
    std::vector<std::string> constants = {"big=12345678", "half=0.5", "zero=0", "tiny=0.000001234"};
    std::vector<std::string> intermediates = {"swing=sin(time*7)*big", "tốc=0-half*time/3"};
    std::vector<std::string> states;
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        constants.push_back("r" + n + "=" + std::to_string(rate(random)));
        intermediates.push_back("g" + n + "=r" + n + "*s" + n);
        states.push_back("s" + n + "=" + std::to_string(std::pow(10.0, magnitude(random)) / 7));
        states.push_back("ds" + n + "=g" + n);
    }
    std::vector<std::string> lines =
        modelLines("1000000.5 1000005.5 0.125", constants, intermediates, states);
    const auto listed = std::find(lines.begin(), lines.end(), "listed_elements");
    lines.insert(listed + 1, "[*]temp=/-+-/0=20/2=-25/5=22.125");
    return lines;
}

// A frame whose engine has run the generated model; the windows it makes go with it.
struct RunFixture {
    RunFixture(const std::string& separator = ".", const std::string& language = "Vietnamese")
        : frame(language) {
        frame.session().settings.saveresults = false;
        ran = tavo::loadtextmodellines(frame.session(), generatedModel(7)) &&
              tavo::tinhtoanmohinh(frame.session());
        // The model's own numbers are written with a point; the table's in the user's format.
        frame.session().decimalSeparator = separator;
    }
    ~RunFixture() {
        for (auto* child : frame.children) delete child->widget();
    }
    tavo::Table layoutTable() {
        const tavo::Session& session = frame.session();
        return tavo::ResultLayout(session.model, session.terms, session.decimalSeparator).table();
    }
    // The run's window, made as the run command makes it.
    TResultsForm& runWindow() {
        TResultsForm* form = tavo::results::storedata(frame);
        return *form;
    }
    // A window holding the same table as texts, as a table read from a file does.
    TResultsForm& textWindow(const tavo::Table& table) {
        auto* form = new TResultsForm(frame);
        frame.addChild(form);
        auto& grid = *part<ResultsGrid>(*form, "StringGrid1");
        grid.setSize(table.rowCount, table.colCount);
        grid.setFixed(table.fixedRows, table.fixedCols);
        for (std::int32_t r = 0; r < table.rowCount; ++r) {
            const auto first = table.cells.begin() + r * table.colCount;
            grid.cells().setRow(r, std::vector<std::string>(first, first + table.colCount));
        }
        grid.cellsWritten();
        grid.setColWidth(0, 80);
        form->Modified = true;
        form->empty = false;
        return *form;
    }

    tavo::testing::FakeFrame frame;
    bool ran = false;
};

// Whether every column of the grid shows the name of the column of the first order whose
// number its row 0 carries, the labels in the given language; row 1 holds no label of the
// other language.
bool hasOwnNames(const tavo::results::ResultsGrid& grid, const tavo::Table& firstOrder,
                 const std::string& language) {
    tavo::SimunitTerms terms;
    tavo::ThuatNguCauTuVEsimunit(terms, language);
    bool own = true;
    for (std::int32_t c = 0; c < grid.ColCount(); ++c) {
        const std::int32_t number = grid.Cells(c, 0).toInt();
        std::vector<std::string> names = {firstOrder.cell(number, 1)};
        if (number == 0)
            names = {terms.cells01BuocTinhToan, terms.cells02BieuThuc, terms.cells03GiaTriBanDau};
        if (number == 1) names = {terms.cells11ThoiGian};
        for (std::size_t r = 0; r < names.size(); ++r) {
            const QString shown = grid.Cells(c, static_cast<std::int32_t>(r) + 1);
            if (shown.toStdString() != names[r]) {
                qWarning("column %d (number %d), row %zu: %s", c, number, r + 1, qPrintable(shown));
                own = false;
            }
        }
    }
    return own;
}

enum class Output { Save, CopyAll, CopySelection, RichText, Workbook };

QByteArray sheetOf(const QString& workbook) {
    const QByteArray zip = readFile(workbook);
    const auto sheet = tavo::testing::zipMember(std::vector<std::uint8_t>(zip.begin(), zip.end()),
                                                "xl/worksheets/sheet1.xml");
    return sheet ? QByteArray::fromStdString(*sheet) : QByteArray();
}

// What one command makes of the window's table: a file's bytes or the clipboard's text.
QByteArray outputOf(TResultsForm& form, Output output, tavo::testing::FakeFrame& frame,
                    const QString& path) {
    switch (output) {
        case Output::Save:
            form.PathName = path + QStringLiteral(".tbl");
            if (!form.Save()) return {};
            return readFile(form.PathName);
        case Output::CopyAll:
            form.copyall();
            return QGuiApplication::clipboard()->text().toUtf8();
        case Output::CopySelection:
            part<ResultsGrid>(form, "StringGrid1")->select(CellRange{2, 5, 9, 20});
            form.copy();
            return QGuiApplication::clipboard()->text().toUtf8();
        case Output::RichText:
            frame.scripted().saveFileAnswers.push_back(
                tavo::ui::FileChoice{path + QStringLiteral(".rtf"), 2});
            form.exporttotextfile();
            return readFile(path + QStringLiteral(".rtf"));
        case Output::Workbook:
            frame.scripted().saveFileAnswers.push_back(
                tavo::ui::FileChoice{path + QStringLiteral(".xlsx"), 3});
            form.exporttoexel();
            return sheetOf(path + QStringLiteral(".xlsx"));
    }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Output)

class RunTableTest : public QObject {
    Q_OBJECT
  private slots:
    void holdsTheLayoutsTexts_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("language");
        QTest::newRow("point, Vietnamese") << "."
                                           << "Vietnamese";
        QTest::newRow("comma, English") << ","
                                        << "English";
    }
    void holdsTheLayoutsTexts() {
        QFETCH(QString, separator);
        QFETCH(QString, language);
        RunFixture f(separator.toStdString(), language.toStdString());
        QVERIFY(f.ran);
        const tavo::Table expected = f.layoutTable();
        TResultsForm& form = f.runWindow();
        const auto& grid = *part<ResultsGrid>(form, "StringGrid1");

        const tavo::Table shown = grid.cells().table();
        QCOMPARE(shown.rowCount, expected.rowCount);
        QVERIFY(shown.rowCount > 40);
        QCOMPARE(shown.colCount, 2 + 2 * 4 + 6 + 8 + 1);
        QCOMPARE(shown.fixedRows, expected.fixedRows);
        QCOMPARE(shown.fixedCols, expected.fixedCols);
        QVERIFY(shown.cells == expected.cells);
        // The view shows the cells below and right of the fixed ones, as texts.
        const QAbstractItemModel& view = *grid.model();
        for (int r = 0; r < view.rowCount(); ++r) {
            for (int c = 0; c < view.columnCount(); ++c) {
                QCOMPARE(view.index(r, c).data().toString(),
                         QString::fromStdString(expected.cell(c + 1, r + 4)));
            }
        }
        // Among them numbers in both notations, with the user's separator.
        const auto has = [&](const std::string& part) {
            return std::any_of(shown.cells.begin(), shown.cells.end(),
                               [&](const std::string& cell) { return cell.find(part) == 0; });
        };
        QVERIFY(has("1" + separator.toStdString() + "234568E+0007"));
        QVERIFY(has("1000000" + separator.toStdString() + "625"));
    }

    // Every output of the run's window is that of a window holding the same texts; a saved
    // table is the bytes of the layout's table.
    void outputsAreThoseOfTheTextTable_data() {
        QTest::addColumn<Output>("output");
        QTest::newRow("save") << Output::Save;
        QTest::newRow("copy all") << Output::CopyAll;
        QTest::newRow("copy of a selection") << Output::CopySelection;
        QTest::newRow("rich text") << Output::RichText;
        QTest::newRow("workbook") << Output::Workbook;
    }
    void outputsAreThoseOfTheTextTable() {
        QFETCH(Output, output);
        QTemporaryDir dir;
        RunFixture f;
        const tavo::Table expected = f.layoutTable();
        TResultsForm& run = f.runWindow();
        TResultsForm& text = f.textWindow(expected);

        const QByteArray fromRun =
            outputOf(run, output, f.frame, dir.filePath(QStringLiteral("r")));
        const QByteArray fromText =
            outputOf(text, output, f.frame, dir.filePath(QStringLiteral("t")));

        QVERIFY(!fromRun.isEmpty());
        QVERIFY(fromRun == fromText);
        if (output == Output::Save) QVERIFY(fromRun == toByteArray(tavo::writeTable(expected)));
        QVERIFY(f.frame.scripted().messages.empty());
    }

    // Dragged columns take their cells along in both kinds of window, and activation writes
    // the labels into the columns they name, wherever those stand now.
    void reorderedColumnsAreSavedInTheirNewOrder() {
        QTemporaryDir dir;
        RunFixture f;
        tavo::Table expected = f.layoutTable();
        TResultsForm& run = f.runWindow();
        TResultsForm& text = f.textWindow(expected);
        for (TResultsForm* form : {&run, &text}) {
            QHeaderView& header = *part<ResultsGrid>(*form, "StringGrid1")->horizontalHeader();
            header.moveSection(0, 3);
            header.moveSection(6, 1);
            form->FormActivate();
        }
        const QByteArray fromRun =
            outputOf(run, Output::Save, f.frame, dir.filePath(QStringLiteral("r")));
        const QByteArray fromText =
            outputOf(text, Output::Save, f.frame, dir.filePath(QStringLiteral("t")));
        QVERIFY(fromRun == fromText);

        const tavo::Table saved = tavo::readTable(tavo::ui::byteSpan(fromRun));
        const std::vector<std::string> numbers = {"0", "2", "7", "3", "4", "1", "5", "6", "8"};
        for (std::int32_t c = 0; c < 9; ++c)
            QCOMPARE(saved.cell(c, 0), numbers[static_cast<std::size_t>(c)]);
        QCOMPARE(saved.cell(1, 1), expected.cell(2, 1));       // s1 keeps its name
        QCOMPARE(saved.cell(5, 1), std::string("Thời gian"));  // the time column itself
        QCOMPARE(saved.cell(5, 10), expected.cell(1, 10));
        QCOMPARE(saved.cell(2, 30), expected.cell(7, 30));
    }

    // The time column dragged to the right of a state keeps its own name, and the state
    // its own, through activations, two language switches, saving and opening again.
    void reorderedColumnsKeepTheirNames_data() {
        QTest::addColumn<bool>("fromRun");
        QTest::newRow("run's window") << true;
        QTest::newRow("window of texts") << false;
    }
    void reorderedColumnsKeepTheirNames() {
        QFETCH(bool, fromRun);
        QTemporaryDir dir;
        RunFixture f;
        const tavo::Table expected = f.layoutTable();
        TResultsForm& form = fromRun ? f.runWindow() : f.textWindow(expected);
        TResultsForm& other = f.textWindow(expected);
        form.resize(900, 500);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto& grid = *part<ResultsGrid>(form, "StringGrid1");

        dragColumnHeader(grid, 0, 1);  // the time column, to the right of s1
        QCOMPARE(grid.Cells(1, 0), QStringLiteral("2"));
        QCOMPARE(grid.Cells(2, 0), QStringLiteral("1"));
        form.FormDeactivate();
        other.FormActivate();
        other.FormDeactivate();
        form.FormActivate();
        QVERIFY(hasOwnNames(grid, expected, "Vietnamese"));
        for (const char* language : {"English", "Vietnamese"}) {
            f.frame.setLanguage(language);
            form.languageChanged();
            QVERIFY(hasOwnNames(grid, expected, language));
        }
        f.frame.setLanguage("English");
        form.languageChanged();

        form.PathName = dir.filePath(QStringLiteral("moved.tbl"));
        QVERIFY(form.Save());
        auto* reopened = new TResultsForm(f.frame);
        f.frame.addChild(reopened);
        reopened->Open(form.PathName);
        QVERIFY(!f.frame.openError);
        QCOMPARE(part<ResultsGrid>(*reopened, "StringGrid1")->Cells(2, 0), QStringLiteral("1"));
        QVERIFY(hasOwnNames(*part<ResultsGrid>(*reopened, "StringGrid1"), expected, "English"));
        f.frame.setLanguage("Vietnamese");
        reopened->FormActivate();
        QVERIFY(hasOwnNames(*part<ResultsGrid>(*reopened, "StringGrid1"), expected, "Vietnamese"));
        QVERIFY(f.frame.scripted().messages.empty());
    }

    void keepsItsValuesWhenTheModelRunsAgainOrGoes_data() {
        QTest::addColumn<bool>("released");
        QTest::newRow("run again") << false;
        QTest::newRow("released") << true;
    }
    void keepsItsValuesWhenTheModelRunsAgainOrGoes() {
        QFETCH(bool, released);
        QTemporaryDir dir;
        RunFixture f;
        const tavo::Table expected = f.layoutTable();
        TResultsForm& form = f.runWindow();
        tavo::Session& session = f.frame.session();
        if (released) {
            tavo::finalizearrays(session.model);
            session.model = tavo::SimulationModel{};
        } else {
            session.decimalSeparator = ",";
            tavo::loadtextmodellines(session, exampleModelLines());
            QVERIFY(tavo::tinhtoanmohinh(session));
        }
        QVERIFY(part<ResultsGrid>(form, "StringGrid1")->cells().table().cells == expected.cells);
        QCOMPARE(part<ResultsGrid>(form, "StringGrid1")->grab().isNull(), false);
        QVERIFY(outputOf(form, Output::Save, f.frame, dir.filePath(QStringLiteral("r"))) ==
                toByteArray(tavo::writeTable(expected)));
    }

    void aLanguageSwitchRewritesTheFourLabels() {
        RunFixture f;
        const tavo::Table expected = f.layoutTable();
        TResultsForm& form = f.runWindow();
        f.frame.setLanguage("English");
        form.languageChanged();
        const auto& grid = *part<ResultsGrid>(form, "StringGrid1");
        QCOMPARE(grid.Cells(0, 1), QStringLiteral("Calculation step"));
        QCOMPARE(grid.Cells(1, 1), QStringLiteral("Time"));
        QCOMPARE(grid.Cells(0, 2), QStringLiteral("Expression =>"));
        QCOMPARE(grid.Cells(0, 3), QStringLiteral("Initial value =>"));
        tavo::Table shown = grid.cells().table();
        const std::pair<int, int> labels[] = {{0, 1}, {1, 1}, {0, 2}, {0, 3}};
        for (const auto& [c, r] : labels) shown.cell(c, r) = expected.cell(c, r);
        QVERIFY(shown.cells == expected.cells);
    }

    // A table file opened into the run's window replaces its cells, whether its counts are
    // the window's or not.
    void openingAFileReplacesTheRunsCells_data() {
        QTest::addColumn<bool>("sameCounts");
        QTest::newRow("same counts") << true;
        QTest::newRow("other counts") << false;
    }
    void openingAFileReplacesTheRunsCells() {
        QFETCH(bool, sameCounts);
        QTemporaryDir dir;
        RunFixture f;
        tavo::Table file = f.layoutTable();
        if (!sameCounts) file = {2, 3, 1, 1, {"a", "b", "c", "d", "e", "f"}};
        file.cell(2, 1) = "ô";
        const QString path = dir.filePath(QStringLiteral("other.tbl"));
        QVERIFY(writeFile(path, toByteArray(tavo::writeTable(file))));
        TResultsForm& form = f.runWindow();

        form.Open(path);

        QVERIFY(!f.frame.openError);
        tavo::Table shown = part<ResultsGrid>(form, "StringGrid1")->cells().table();
        QCOMPARE(shown.rowCount, file.rowCount);
        QCOMPARE(shown.colCount, file.colCount);
        QCOMPARE(shown.cell(2, 1), std::string("ô"));
        QCOMPARE(shown.cell(1, 1), std::string("Thời gian"));
        file.cell(1, 1) = shown.cell(1, 1);
        file.cell(0, 1) = shown.cell(0, 1);
        QVERIFY(shown.cells == file.cells);
    }
};

std::unique_ptr<QObject> makeRunTableTest() {
    return std::make_unique<RunTableTest>();
}

#include "tst_run_table.moc"

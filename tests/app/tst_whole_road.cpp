// The program as a modeller uses it: a model typed in a text window, saved, run with the
// run command, tabulated and saved as a table file; documents named on the command line.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "editform.h"
#include "example_model.h"
#include "limited_text_edit.h"
#include "main_window_parts.h"
#include "ptm_file.h"
#include "qt_suites.h"
#include "results_grid.h"
#include "resultsform.h"
#include "scripted_prompts.h"
#include "table_file.h"
#include "tdefinefileio.h"
#include "test_files.h"
#include "tsimform.h"
#include "window_factory.h"

using namespace tavo;
using tavo::testing::command;
using tavo::testing::part;

namespace {

// Types the lines into the widget key by key, Return between them.
void typeLines(QWidget* widget, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClicks(widget, QString::fromStdString(lines[i]));
    }
}

// Fills the run dialog as the user would and presses its execute button.
std::function<int(QDialog&)> defineFiles(const QString& model, const QString& table, bool save) {
    return [=](QDialog& dialog) {
        auto& files = static_cast<shell::TDefineFileIO&>(dialog);
        files.Edit1->setText(model);
        files.Edit2->setText(table);
        (save ? files.RadioButton1 : files.RadioButton2)->setChecked(true);
        files.OKButtonClick();
        return static_cast<int>(QDialog::Accepted);
    };
}

Table readTableFile(const QString& path) {
    const QByteArray bytes = readFile(path);
    return readTable(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size()));
}

}  // namespace

class WholeRoadTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<shell::tsimform> start(QStringList arguments = {QStringLiteral("tavo")}) {
        auto form = std::make_unique<shell::tsimform>(factory, &prompts, arguments);
        form->setExitHandler([] { QFAIL("the program tried to end"); });
        prompts.dialogScripts.push_back([](QDialog& about) {
            about.hide();
            return static_cast<int>(QDialog::Accepted);
        });
        QCoreApplication::processEvents();  // the start requests
        return form;
    }

    app::ProgramWindowFactory factory;
    ui::ScriptedPrompts prompts;
    QTemporaryDir dir;

  private slots:
    void init() { prompts = ui::ScriptedPrompts(); }

    void aTypedModelIsSavedRunTabulatedAndStored() {
        auto form = start();
        command(*form, "NewTextWindowClick");
        auto* editor = dynamic_cast<textmodel::TEditForm*>(form->activeChild());
        QVERIFY(editor);
        typeLines(editor->RichEdit1, exampleModelLines());
        QVERIFY(editor->isModified());

        const QString modelPath = dir.filePath(QStringLiteral("logistic"));
        prompts.saveFileAnswers.push_back(ui::FileChoice{modelPath, 1});
        command(*form, "SaveButtonClick");
        QVERIFY(QFile::exists(modelPath + QStringLiteral(".ptm")));
        QVERIFY(!editor->isModified());

        const QString tablePath = dir.filePath(QStringLiteral("results"));
        prompts.dialogScripts.push_back(
            defineFiles(modelPath + QStringLiteral(".ptm"), tablePath, true));
        command(*form, "runmodel1click");
        QVERIFY2(prompts.messages.empty(),
                 qPrintable(prompts.messages.empty() ? QString() : prompts.messages.front()));

        auto* table = dynamic_cast<results::TResultsForm*>(form->activeChild());
        QVERIFY(table);
        QCOMPARE(table->StringGrid1->RowCount(), 14);
        QCOMPARE(table->StringGrid1->ColCount(), 8);
        QCOMPARE(table->StringGrid1->Cells(2, 5), QStringLiteral("12.97"));
        QCOMPARE(table->StringGrid1->Cells(0, 1), QStringLiteral("Bước tính toán"));
        QVERIFY(table->saved);
        QVERIFY(part<QAction>(*form, "Graph1")->isEnabled());
        QVERIFY(part<QToolButton>(*form, "GraphBttn")->isEnabled());
        QVERIFY(form->engine().settings.run);

        const Table stored = readTableFile(tablePath + QStringLiteral(".tbl"));
        QCOMPARE(stored.rowCount, 14);
        QCOMPARE(QString::fromStdString(stored.cell(2, 5)), QStringLiteral("12.97"));
        QCOMPARE(stored.fixedRows, 4);
    }

    // Enter after the last line, as most people type, adds no empty line to the model:
    // neither in the container nor in plain text, and the model runs.
    void aFinalLineBreakStartsNoEmptyLine_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("container") << QStringLiteral("final.ptm");
        QTest::newRow("plain text") << QStringLiteral("final.txt");
    }
    void aFinalLineBreakStartsNoEmptyLine() {
        QFETCH(QString, name);
        auto form = start();
        command(*form, "NewTextWindowClick");
        auto* editor = dynamic_cast<textmodel::TEditForm*>(form->activeChild());
        QVERIFY(editor);
        typeLines(editor->RichEdit1, exampleModelLines());
        QTest::keyClick(editor->RichEdit1, Qt::Key_Return);
        const QString modelPath = dir.filePath(name);
        prompts.saveFileAnswers.push_back(ui::FileChoice{modelPath, 3});
        command(*form, "SaveButtonClick");

        const QByteArray bytes = readFile(modelPath);
        const bool ptm = name.endsWith(QStringLiteral(".ptm"));
        const std::vector<std::string> lines =
            ptm ? readPtmLines(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size())))
                : splitTextLines(std::string_view(bytes.constData(), bytes.size()));
        QCOMPARE(lines, exampleModelLines());
        if (!ptm) return;

        prompts.dialogScripts.push_back(defineFiles(modelPath, QString(), false));
        command(*form, "runmodel1click");
        QVERIFY2(prompts.messages.empty(),
                 qPrintable(prompts.messages.empty() ? QString() : prompts.messages.front()));
        QVERIFY(part<QToolButton>(*form, "GraphBttn")->isEnabled());
    }

    // A failure says where: the line of a load failure, with the text window that holds
    // the model put on that line; the element, step and time of a run failure.
    void failuresSayWhereTheyHappened_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("brokenLine");
        QTest::addColumn<QString>("lineText");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("place");
        QTest::newRow("load, Vietnamese")
            << false << 6 << QStringLiteral("kcap=1000") << QStringLiteral("Lỗi khai báo yếu tố")
            << QStringLiteral("Dòng 6: kcap=1000");
        QTest::newRow("load, English") << true << 6 << QStringLiteral("kcap=1000")
                                       << QStringLiteral("Error in element declaration!")
                                       << QStringLiteral("Line 6: kcap=1000");
        QTest::newRow("run, Vietnamese")
            << false << 10 << QStringLiteral("[*]growth=r*pop/(time-5)")
            << QStringLiteral("Lỗi biểu thức đại số!")
            << QStringLiteral("Yếu tố growth = r*pop/(time-5); bước 5, thời gian 5");
        QTest::newRow("run, English")
            << true << 10 << QStringLiteral("[*]growth=r*pop/(time-5)")
            << QStringLiteral("Error in algebraic expression!")
            << QStringLiteral("Element growth = r*pop/(time-5); step 5, time 5");
    }
    void failuresSayWhereTheyHappened() {
        QFETCH(bool, english);
        QFETCH(int, brokenLine);
        QFETCH(QString, lineText);
        QFETCH(QString, message);
        QFETCH(QString, place);
        auto form = start();
        if (english) command(*form, "LanguageButtonClick");
        std::vector<std::string> lines = exampleModelLines();
        lines[static_cast<std::size_t>(brokenLine - 1)] = lineText.toStdString();
        const QString modelPath = dir.filePath(QStringLiteral("where.ptm"));
        QVERIFY(writeFile(modelPath, toByteArray(writePtmLines(lines))));
        command(*form, "NewTextWindowClick");
        form->activeChild()->Open(modelPath);
        command(*form, "NewTableWindowClick");  // another window in front

        prompts.dialogScripts.push_back(defineFiles(modelPath, QString(), false));
        command(*form, "runmodel1click");

        QCOMPARE(prompts.messages.back(), message);
        QCOMPARE(prompts.details.back(), place);
        if (!place.contains(QLatin1Char(':'))) return;
        // A load failure: the model's window comes to the front with the line selected.
        auto* editor = dynamic_cast<textmodel::TEditForm*>(form->activeChild());
        QVERIFY(editor);
        const QTextCursor cursor = editor->RichEdit1->textCursor();
        QCOMPARE(cursor.blockNumber(), brokenLine - 1);
        QCOMPARE(cursor.selectedText(), lineText);
    }

    void anUnsavableResultsTableFailsTheRun() {
        auto form = start();
        const QString modelPath = dir.filePath(QStringLiteral("unsavable.ptm"));
        QVERIFY(writeFile(modelPath, toByteArray(writePtmLines(exampleModelLines()))));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("afile")), "x"));

        prompts.dialogScripts.push_back(
            defineFiles(modelPath, dir.filePath(QStringLiteral("afile/results.tbl")), true));
        command(*form, "runmodel1click");

        QCOMPARE(prompts.messages,
                 std::vector<QString>{QStringLiteral("Lỗi đưa kết quả ra bảng!")});
        QVERIFY(!part<QToolButton>(*form, "GraphBttn")->isEnabled());
        QVERIFY(!part<QAction>(*form, "Graph1")->isEnabled());
        QVERIFY(!form->engine().settings.run);
        QVERIFY(!form->engine().flags.RFBusy);
        QCOMPARE(form->childCount(), 1);
    }

    // No, Cancel, No: the exit is cancelled and no window loses its text.
    void aCancelledExitKeepsEveryText() {
        auto form = start();
        form->show();
        std::vector<QPointer<textmodel::TEditForm>> editors;
        for (const char* text : {"first", "second", "third"}) {
            command(*form, "NewTextWindowClick");
            auto* editor = dynamic_cast<textmodel::TEditForm*>(form->activeChild());
            QVERIFY(editor);
            QTest::keyClicks(editor->RichEdit1, QString::fromLatin1(text));
            editors.emplace_back(editor);
        }
        prompts.saveQuestionAnswers = {ui::SaveAnswer::No, ui::SaveAnswer::Cancel,
                                       ui::SaveAnswer::No};
        form->close();
        QCoreApplication::processEvents();

        QVERIFY(form->isVisible());
        QCOMPARE(prompts.saveQuestions, 2);
        QCOMPARE(form->childCount(), 3);
        QCOMPARE(editors[0]->text(), QStringLiteral("first"));
        QCOMPARE(editors[1]->text(), QStringLiteral("second"));
        QCOMPARE(editors[2]->text(), QStringLiteral("third"));
        for (const auto& editor : editors) QVERIFY(editor->isModified());

        prompts.saveQuestionAnswers = {ui::SaveAnswer::No, ui::SaveAnswer::No, ui::SaveAnswer::No};
        form->close();
        QCoreApplication::processEvents();
        QVERIFY(!form->isVisible());
        QCOMPARE(prompts.saveQuestions, 5);
    }

    void anExistingTableIsKeptUnlessTheUserAgrees() {
        auto form = start();
        const QString modelPath = dir.filePath(QStringLiteral("kept.ptm"));
        QVERIFY(writeFile(modelPath, toByteArray(writePtmLines(exampleModelLines()))));
        const QString tablePath = dir.filePath(QStringLiteral("kept.tbl"));
        QVERIFY(writeFile(tablePath, "old"));

        prompts.dialogScripts.push_back(defineFiles(modelPath, tablePath, true));
        prompts.yesNoAnswers.push_back(false);
        command(*form, "runbuttonclick");
        QCOMPARE(prompts.warnings.size(), size_t(1));
        QCOMPARE(prompts.warnings.front(),
                 QStringLiteral("Đã có tệp: \"") + tablePath + QStringLiteral("\"! Thay thế?"));
        auto* table = dynamic_cast<results::TResultsForm*>(form->activeChild());
        QVERIFY(table);
        QVERIFY(table->Modified);
        QVERIFY(!table->saved);
        QCOMPARE(readFile(tablePath), QByteArray("old"));
    }

    void aMissingModelOrABrokenOneMakesNoTable() {
        auto form = start();
        prompts.dialogScripts.push_back(
            defineFiles(dir.filePath(QStringLiteral("none.ptm")), QString(), false));
        command(*form, "runmodel1click");
        QCOMPARE(prompts.messages.back(), QStringLiteral("Không đọc được tệp mô hình!"));
        QCOMPARE(form->childCount(), 0);

        const QString broken = dir.filePath(QStringLiteral("broken.ptm"));
        QVERIFY(writeFile(broken, "not a model"));
        prompts.dialogScripts.push_back(defineFiles(broken, QString(), false));
        command(*form, "runmodel1click");
        QCOMPARE(prompts.messages.back(), QStringLiteral("Lỗi tệp mô hình!"));
        QCOMPARE(form->childCount(), 0);
        QVERIFY(!part<QToolButton>(*form, "GraphBttn")->isEnabled());
    }

    void aCancelledRunDialogDoesNothing() {
        auto form = start();
        command(*form, "runmodel1click");
        QVERIFY(prompts.messages.empty());
        QCOMPARE(form->childCount(), 0);
    }

    void theRunCommandWaitsWhileTheProgramIsBusy() {
        auto form = start();
        form->engine().flags.RFBusy = true;
        command(*form, "runbuttonclick");
        QCOMPARE(prompts.busyShown, 1);
        form->engine().flags.RFBusy = false;
    }

    void theRunDialogSearchesAndSpeaksTheLanguage() {
        auto form = start();
        shell::TDefineFileIO& files = *part<shell::TDefineFileIO>(*form, "TDefineFileIO");
        files.show();
        QCOMPARE(files.windowTitle(), QStringLiteral("Xác định tệp"));
        QCOMPARE(files.Edit2->text(), QStringLiteral("Kết quả.tbl"));
        QCOMPARE(files.Edit1->text(), QStringLiteral("*.ptm"));

        prompts.openAnswers.push_back(ui::FileChoice{QStringLiteral("/models/a.ptm"), 7});
        files.SearchClick();
        QCOMPARE(prompts.openDialogs.back().filterIndex, 7);
        QCOMPARE(prompts.openDialogs.back().fileName, QStringLiteral("*.ptm"));
        QCOMPARE(prompts.openDialogs.back().title, QStringLiteral("Chọn tệp mô hình dạng văn bản"));
        QCOMPARE(files.Edit1->text(), QStringLiteral("/models/a.ptm"));
        QCOMPARE(form->engine().settings.modelfile, std::string("/models/a.ptm"));

        prompts.saveFileAnswers.push_back(ui::FileChoice{QStringLiteral("/models/out.tbl"), 3});
        files.StoreInClick();
        QCOMPARE(prompts.saveDialogs.back().filterIndex, 3);
        QCOMPARE(prompts.saveDialogs.back().fileName, QStringLiteral("*.tbl"));
        QCOMPARE(files.Edit2->text(), QStringLiteral("/models/out.tbl"));
        files.hide();

        // Shown again in English: the table name is proposed anew, the model path kept.
        command(*form, "LanguageButtonClick");
        files.show();
        QCOMPARE(files.windowTitle(), QStringLiteral("Define files"));
        QCOMPARE(files.OKButton->text(), QStringLiteral("Excecute"));
        QCOMPARE(files.Edit2->text(), QStringLiteral("Results.tbl"));
        QCOMPARE(files.Edit1->text(), QStringLiteral("/models/a.ptm"));
        files.RadioButton2->setChecked(true);
        files.OKButtonClick();
        QVERIFY(!form->engine().settings.saveresults);
        QVERIFY(!form->engine().settings.cancel);
        QCOMPARE(form->engine().settings.storefile, std::string("Results.tbl"));
    }

    void documentsOnTheCommandLineOpenInTheirWindows() {
        const QString modelPath = dir.filePath(QStringLiteral("Start.PTM"));
        QVERIFY(writeFile(modelPath, toByteArray(writePtmLines(exampleModelLines()))));
        auto form = start({QStringLiteral("tavo"), modelPath});
        auto* editor = dynamic_cast<textmodel::TEditForm*>(form->activeChild());
        QVERIFY(editor);
        QCOMPARE(editor->lineCount(), 13);
        QVERIFY(editor->text().startsWith(QStringLiteral("[*]STARTTIME=0")));

        const QString tablePath = dir.filePath(QStringLiteral("start.tbl"));
        QVERIFY(
            writeFile(tablePath, toByteArray(writeTable(Table{2, 2, 1, 1, {"a", "b", "c", "d"}}))));
        auto second = start({QStringLiteral("tavo"), tablePath});
        auto* grid = dynamic_cast<results::TResultsForm*>(second->activeChild());
        QVERIFY(grid);
        QCOMPARE(grid->StringGrid1->Cells(1, 1), QStringLiteral("Thời gian"));
        QCOMPARE(grid->StringGrid1->Cells(1, 0), QStringLiteral("b"));
    }
};

int main(int argc, char** argv) {
    return tavo::testing::runSuites(argc, argv, {[]() -> std::unique_ptr<QObject> {
                                        return std::make_unique<WholeRoadTest>();
                                    }});
}

#include "tst_whole_road.moc"

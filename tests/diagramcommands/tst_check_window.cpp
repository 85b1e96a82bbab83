// The completeness check's result window.
#include <QListWidget>
#include <QPointer>
#include <QShortcut>
#include <QToolButton>

#include "diagramcommands/tdauvaoform.h"
#include "tests/diagramcommands/commands_fixture.h"
#include "tests/diagramcommands/suites.h"

using tavo::diagramcommands::TDauVaoForm;
using tavo::diagramwindow::TDiagramWindow;

class CheckWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // One line per finding in the current language, in the order found, then the closing
    // lines; the window is new for each check and belongs to the diagram window.
    void findingsAreListedInTheCurrentLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Vietnamese")
            << QStringLiteral("Vietnamese")
            << QStringLiteral("TAVO - Kết quả kiểm tra sơ đồ mô phỏng")
            << QStringList{QStringLiteral("Yếu tố \"Lonely\" chưa có liên kết"),
                           QStringLiteral("Chưa có giá trị ban đầu của biến: Rate"),
                           QStringLiteral("Chưa có công thức của biến \"Growth\""),
                           QStringLiteral("Công thức của \"Growth\" chưa sử dụng 1 biến đầu vào")};
        QTest::newRow("English")
            << QStringLiteral("English")
            << QStringLiteral("TAVO - Results of checking the simulation diagram")
            << QStringList{
                   QStringLiteral("The element \"Lonely\" does not have any conection"),
                   QStringLiteral("Missing initial value of the variable: Rate"),
                   QStringLiteral("Missing expression of the variable \"Growth\""),
                   QStringLiteral(
                       "The formula of the element \"Growth\" did not use 1 input variable(s)")};
    }
    void findingsAreListedInTheCurrentLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        QFETCH(QStringList, lines);
        CommandsFixture f(language.toStdString());
        f.place(&TDiagramWindow::VarButtonClick, {100, 100});
        f.place(&TDiagramWindow::ConstButtonClick, {300, 100});
        f.place(&TDiagramWindow::VarButtonClick, {300, 300});
        f.connectDrag(f.centre(1), f.centre(2));
        f.element(0).Name = "Lonely";
        f.element(1).Name = "Rate";
        f.element(1).InitialValue = "";
        f.element(2).Name = "Growth";
        f.element(2).Equation = "";

        TDauVaoForm* shown = f.commands.CheckButtonClick(f.w());
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->parent(), &f.w());
        QCOMPARE(shown->windowTitle(), caption);
        QCOMPARE(shown->lines(), lines);
        QVERIFY(!f.d().SchemaGood);
    }

    // A good diagram: only the closing lines, SchemaGood set; a second check opens a second
    // window.
    void aGoodDiagramSaysSo() {
        CommandsFixture f("English");
        f.place(&TDiagramWindow::ConstButtonClick, {100, 100});
        f.place(&TDiagramWindow::VarButtonClick, {300, 100});
        f.connectDrag(f.centre(0), f.centre(1));
        f.element(1).Equation = f.element(0).VarName;
        TDauVaoForm* first = f.commands.CheckButtonClick(f.w());
        QCOMPARE(first->lines(), (QStringList{QStringLiteral("All the input elements are used."),
                                              QStringLiteral("Can not find any mistakes")}));
        QVERIFY(f.d().SchemaGood);
        TDauVaoForm* second = f.commands.CheckButtonClick(f.w());
        QVERIFY(first != second);
        QCOMPARE(f.w().findChildren<TDauVaoForm*>().size(), 2);
    }

    // F1 in the result window asks for the page of the check.
    void f1AsksForTheCheckPage() {
        CommandsFixture f;
        TDauVaoForm* shown = f.commands.CheckButtonClick(f.w());
        auto* key = shown->findChild<QShortcut*>(QStringLiteral("HelpKey"));
        QVERIFY(key);
        QCOMPARE(key->key(), QKeySequence(Qt::Key_F1));
        emit key->activated();
        QCOMPARE(f.frame.helpAsked, QStringList{QStringLiteral("TDauVaoForm")});
    }

    // Closing the result window destroys it; the diagram window stays.
    void closingTheResultWindowFreesIt() {
        CommandsFixture f;
        QPointer<TDauVaoForm> shown = f.commands.CheckButtonClick(f.w());
        QCOMPARE(shown->lines(),
                 QStringList{QStringLiteral("Không tìm thấy lỗi trong sơ đồ mô phỏng.")});
        QCOMPARE(shown->size(), QSize(509, 105));
        shown->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shown.isNull());
        QVERIFY(!f.window.isNull());
    }

    // The check, export and run buttons come on once the commands are attached, and the
    // check button makes its window.
    void theButtonsReachTheCommands() {
        CommandsFixture f;
        QCoreApplication::processEvents();
        QVERIFY(part<QToolButton>(f.w(), "CheckButton")->isEnabled());
        QVERIFY(part<QToolButton>(f.w(), "ExportModel")->isEnabled());
        QVERIFY(part<QToolButton>(f.w(), "RunDiagram")->isEnabled());
        part<QToolButton>(f.w(), "CheckButton")->click();
        QCOMPARE(f.w().findChildren<TDauVaoForm*>().size(), 1);
        f.frame.session().busy.SFBusy = true;
        part<QToolButton>(f.w(), "CheckButton")->click();
        f.frame.session().busy.SFBusy = false;
        QCOMPARE(f.w().findChildren<TDauVaoForm*>().size(), 1);
        QCOMPARE(f.frame.scripted().busyShown, 1);
    }
};

std::unique_ptr<QObject> makeCheckWindowTest() {
    return std::make_unique<CheckWindowTest>();
}

#include "tst_check_window.moc"

// Child windows in the frame: counting, activation, the close commands, the window list,
// the commands forwarded to the active child and the size spin edits.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTest>

#include "shell/size_spin_edit.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/suites.h"
#include "tests/support/main_window_parts.h"

using namespace tavo::shell;
using namespace tavo::shell::testing;
using tavo::testing::command;
using tavo::testing::part;
using tavo::ui::ChildKind;

Q_DECLARE_METATYPE(ChildKind)

namespace {

QStringList enabledWindowItems(const tsimform& form) {
    QStringList on;
    for (const QAction* action :
         {part<QAction>(form, "Cascade2"), part<QAction>(form, "Tile2"),
          part<QAction>(form, "Arrangeicons2"), part<QAction>(form, "dangbieutuong"),
          part<QAction>(form, "dangcuaso"), part<QAction>(form, "Next2"),
          part<QAction>(form, "Previous1"), part<QAction>(form, "Close2"),
          part<QAction>(form, "Closeall2"), part<QAction>(form, "Lutp1"),
          part<QAction>(form, "Luvotp1")}) {
        if (action->isEnabled()) on << action->objectName();
    }
    return on;
}

const QStringList kWithOneChild = {"Cascade2",  "Tile2",  "Arrangeicons2", "dangbieutuong",
                                   "dangcuaso", "Close2", "Lutp1",         "Luvotp1"};
const QStringList kWithTwoChildren = {"Cascade2",  "Tile2", "Arrangeicons2", "dangbieutuong",
                                      "dangcuaso", "Next2", "Previous1",     "Close2",
                                      "Closeall2", "Lutp1", "Luvotp1"};

QStringList windowList(tsimform& form) {
    emit part<QMenu>(form, "Childwindows2")->aboutToShow();
    QStringList entries;
    bool afterExit = false;
    for (const QAction* action : part<QMenu>(form, "Childwindows2")->actions()) {
        if (afterExit && !action->isSeparator())
            entries << action->text() + (action->isChecked() ? QStringLiteral(" *") : QString());
        if (action == part<QAction>(form, "Exit2")) afterExit = true;
    }
    return entries;
}

class ChildWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void menucuasoconCountsTheChildren() {
        ShellFixture shell;
        tsimform& form = *shell.form;
        QCOMPARE(enabledWindowItems(form), QStringList());
        shell.open(ChildKind::Table);
        QCOMPARE(enabledWindowItems(form), kWithOneChild);
        // A closing child still counts itself.
        form.menucuasocon(-1);
        QCOMPARE(enabledWindowItems(form), QStringList());
        form.menucuasocon(0);
        shell.open(ChildKind::Diagram);
        QCOMPARE(enabledWindowItems(form), kWithTwoChildren);
        form.menucuasocon(-1);
        QCOMPARE(enabledWindowItems(form), kWithOneChild);
        command(form, "Closeall2Click");
        shell.settle();
        QCOMPARE(form.childCount(), 0);
        QCOMPARE(enabledWindowItems(form), QStringList());
    }

    void activationIsForwarded() {
        ShellFixture shell;
        tsimform& form = *shell.form;
        FakeChild* first = shell.open(ChildKind::Text);
        FakeChild* second = shell.open(ChildKind::Table);
        QCOMPARE(form.activeChild(), second);
        QCOMPARE(first->calls.filter(QRegularExpression("activate")),
                 QStringList({"activate", "deactivate"}));
        QCOMPARE(second->calls.filter(QRegularExpression("activate")), QStringList({"activate"}));
        command(form, "Next2Click");
        QCOMPARE(form.activeChild(), first);
        QCOMPARE(second->calls.last(), QStringLiteral("deactivate"));
        QCOMPARE(first->calls.last(), QStringLiteral("activate"));
        QCOMPARE(windowList(form), QStringList({"&1 fake 0 *", "&2 fake 2"}));
        command(form, "Previous1Click");
        QCOMPARE(form.activeChild(), second);
        QCOMPARE(windowList(form), QStringList({"&1 fake 0", "&2 fake 2 *"}));
    }

    void closeCommands() {
        ShellFixture shell;
        tsimform& form = *shell.form;
        QPointer<FakeChild> keeps = shell.open(ChildKind::Diagram);
        keeps->mayGoOn = false;
        QPointer<FakeChild> first = shell.open(ChildKind::Text);
        QPointer<FakeChild> second = shell.open(ChildKind::Table);
        form.setStatusText(1, QStringLiteral("Số dòng: 5"));

        command(form, "Close2Click");
        shell.settle();
        QVERIFY(!second);
        QCOMPARE(form.childCount(), 2);
        QVERIFY(form.activeChild() != nullptr);

        command(form, "Closeall2Click");
        shell.settle();
        QVERIFY(!first);
        QVERIFY(keeps);
        QCOMPARE(form.childCount(), 1);
        QCOMPARE(form.activeChild(), keeps.data());
        QCOMPARE(form.statusText(1), QString());
        QCOMPARE(enabledWindowItems(form), kWithOneChild);
        QCOMPARE(windowList(form), QStringList({"&1 fake 1 *"}));

        // The main window stays open while a child refuses to close.
        form.show();
        command(form, "Exit2Click");
        QVERIFY(form.isVisible());
        keeps->mayGoOn = true;
        command(form, "Exit2Click");
        QVERIFY(!form.isVisible());
    }

    // Closing the program asks every child, the one asked in front; the first refusal
    // keeps every window, and only when all agreed do they close, without a second question.
    void exitAsksEveryChildBeforeAnyCloses() {
        ShellFixture shell;
        tsimform& form = *shell.form;
        std::vector<QPointer<FakeChild>> children;
        QStringList asked;
        for (ChildKind kind : {ChildKind::Text, ChildKind::Table, ChildKind::Diagram}) {
            FakeChild* child = shell.open(kind);
            child->onCloseQuery = [&form, &asked, child] {
                asked << child->windowTitle();
                QCOMPARE(form.activeChild(), child);
            };
            children.emplace_back(child);
        }
        children[1]->mayGoOn = false;
        form.show();

        command(form, "Exit2Click");
        shell.settle();
        QVERIFY(form.isVisible());
        QCOMPARE(asked, QStringList({"fake 1", "fake 2"}));
        for (const auto& child : children) QVERIFY(child);
        QCOMPARE(form.childCount(), 3);

        asked.clear();
        children[1]->mayGoOn = true;
        command(form, "Exit2Click");
        shell.settle();
        QCOMPARE(asked, QStringList({"fake 2", "fake 1", "fake 0"}));
        QVERIFY(!form.isVisible());
        for (const auto& child : children) QVERIFY(!child);
    }

    void closeCommandsAskReady() {
        ShellFixture shell;
        QPointer<FakeChild> child = shell.open(ChildKind::Text);
        shell.form->session().busy.RFBusy = true;
        command(*shell.form, "Close2Click");
        command(*shell.form, "Closeall2Click");
        shell.settle();
        QVERIFY(child);
        QCOMPARE(shell.prompts.busyShown, 2);
        // Arranging windows is allowed while busy.
        command(*shell.form, "Cascade2Click");
        command(*shell.form, "dangbieutuongClick");
        QVERIFY(child->parentWidget()->isMinimized());
        command(*shell.form, "dangcuasoClick");
        QVERIFY(!child->parentWidget()->isMinimized());
        QCOMPARE(shell.prompts.busyShown, 2);
    }

    void forwardedCommands_data() {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<ChildKind>("kind");
        QTest::addColumn<QString>("call");
        QTest::newRow("copy") << "CopyButtonClick" << ChildKind::Diagram << "copy";
        QTest::newRow("save") << "SaveButtonClick" << ChildKind::Graph << "save";
        QTest::newRow("save as") << "Luvotp1Click" << ChildKind::Text << "saveAs";
        QTest::newRow("export text from a table")
            << "exporttotextClick" << ChildKind::Table << "exportText";
        QTest::newRow("export text from a diagram")
            << "exporttotextClick" << ChildKind::Diagram << "";
        QTest::newRow("copy all") << "saotoanboClick" << ChildKind::Table << "copyAll";
    }
    void forwardedCommands() {
        QFETCH(QString, slot);
        QFETCH(ChildKind, kind);
        QFETCH(QString, call);
        ShellFixture shell;
        FakeChild* child = shell.open(kind);
        child->calls.clear();
        QVERIFY(QMetaObject::invokeMethod(shell.form.get(), slot.toLatin1().constData()));
        QCOMPARE(child->calls, call.isEmpty() ? QStringList() : QStringList({call}));
    }

    void sizeSpinEdits_data() {
        QTest::addColumn<bool>("withChild");
        QTest::addColumn<ChildKind>("kind");
        QTest::addColumn<int>("spin1");
        QTest::addColumn<int>("spin2");
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("table: row height bounded by the table")
            << true << ChildKind::Table << 0 << 0 << 1 << "40"
            << "30" << QStringList({"spin1 40"});
        QTest::newRow("table: column width bounded by the table")
            << true << ChildKind::Table << 0 << 0 << 2 << "900"
            << "800" << QStringList({"spin2 900"});
        QTest::newRow("diagram: width limited by the product")
            << true << ChildKind::Diagram << 300 << 0 << 2 << "9000"
            << "6667" << QStringList({"spin2 6667"});
        QTest::newRow("diagram: range") << true << ChildKind::Diagram << 0 << 0 << 1 << "-900"
                                        << "-200" << QStringList({"spin1 -200"});
        QTest::newRow("letters") << true << ChildKind::Diagram << 7 << 7 << 1 << "abc"
                                 << "0" << QStringList();
        QTest::newRow("emptied") << true << ChildKind::Table << 7 << 7 << 2 << ""
                                 << "0" << QStringList();
        QTest::newRow("no child") << false << ChildKind::Table << 0 << 0 << 2 << "20000"
                                  << "10000" << QStringList();
    }
    void sizeSpinEdits() {
        QFETCH(bool, withChild);
        QFETCH(ChildKind, kind);
        QFETCH(int, spin1);
        QFETCH(int, spin2);
        QFETCH(int, edit);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, calls);
        ShellFixture shell;
        tsimform& form = *shell.form;
        FakeChild* child = withChild ? shell.open(kind) : nullptr;
        form.setSpinEdits(spin1, spin2);
        if (child) child->calls.clear();
        SizeSpinEdit* target = edit == 1 ? part<SizeSpinEdit>(form, "SpinEdit1")
                                         : part<SizeSpinEdit>(form, "SpinEdit2");
        SizeSpinEdit* partner = edit == 1 ? part<SizeSpinEdit>(form, "SpinEdit2")
                                          : part<SizeSpinEdit>(form, "SpinEdit1");
        const QString partnerBefore = partner->text();
        target->editor()->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(target, Qt::Key_Backspace);
        else
            QTest::keyClicks(target, typed);
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(target->text(), shown);
        QCOMPARE(partner->text(), partnerBefore);
        if (child) QCOMPARE(child->calls, calls);
    }

    // Keys typed into a spin edit are one value, taken when typing ends: by Enter, by the
    // focus leaving or after a pause. It goes to the child that was active when typing
    // began, even when the focus leaves for another one.
    void aTypedSizeIsTakenWhenTypingEnds_data() {
        QTest::addColumn<QString>("end");
        QTest::newRow("Enter") << "enter";
        QTest::newRow("another window") << "window";
        QTest::newRow("pause") << "pause";
    }
    void aTypedSizeIsTakenWhenTypingEnds() {
        QFETCH(QString, end);
        ShellFixture shell;
        tsimform& form = *shell.form;
        FakeChild* first = shell.open(ChildKind::Diagram);
        first->calls.clear();
        SizeSpinEdit* spin = part<SizeSpinEdit>(form, "SpinEdit1");
        spin->editor()->selectAll();
        QTest::keyClicks(spin, QStringLiteral("150"));
        QVERIFY(first->calls.isEmpty());
        FakeChild* second = nullptr;
        if (end == QLatin1String("enter")) {
            QTest::keyClick(spin, Qt::Key_Return);
        } else if (end == QLatin1String("window")) {
            second = shell.open(ChildKind::Diagram);
            second->calls.clear();
            QFocusEvent leaving(QEvent::FocusOut, Qt::MouseFocusReason);
            QApplication::sendEvent(spin, &leaving);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!first->calls.isEmpty(), 5 * SizeSpinEdit::kTypingPauseMs);
        }
        const auto sizes = [](const FakeChild* child) {
            return child->calls.filter(QStringLiteral("spin"));
        };
        QCOMPARE(sizes(first), QStringList({"spin1 150"}));
        if (second) QCOMPARE(sizes(second), QStringList());
        QCOMPARE(spin->text(), QStringLiteral("150"));
    }

    void spinArrowsStepTheValue() {
        ShellFixture shell;
        FakeChild* child = shell.open(ChildKind::Table);
        shell.form->setSpinEdits(29, 0);
        child->calls.clear();
        part<SizeSpinEdit>(*shell.form, "SpinEdit1")->stepBy(1);
        part<SizeSpinEdit>(*shell.form, "SpinEdit1")->stepBy(1);
        QCOMPARE(child->calls, QStringList({"spin1 30", "spin1 31"}));
        QCOMPARE(part<SizeSpinEdit>(*shell.form, "SpinEdit1")->text(), QStringLiteral("30"));
    }
};

}  // namespace

std::unique_ptr<QObject> makeChildWindowsTest() {
    return std::make_unique<ChildWindowsTest>();
}

#include "tst_childwindows.moc"

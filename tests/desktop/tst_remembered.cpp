// What one session leaves for the next: the language last chosen, the main window's size
// and place, the canvas font. Every test program starts with nothing remembered.
#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include "tests/desktop/suites.h"
#include "tests/shell/shell_fixture.h"

namespace {

using tavo::shell::testing::ShellFixture;
using Start = ShellFixture::Start;
using tavo::testing::command;
using tavo::testing::part;
using tavo::ui::ChildKind;

QString menuCaption(const tavo::shell::tsimform& form, const char* name) {
    return part<QAction>(form, name)->text();
}

class RememberedTest : public QObject {
    Q_OBJECT
  private slots:
    void theLastLanguageChosenIsTheNextStartsLanguage() {
        {
            ShellFixture first;
            QCOMPARE(part<QToolButton>(*first.form, "LanguageButton")->text(), QStringLiteral("E"));
            QCOMPARE(menuCaption(*first.form, "Tp1"), QStringLiteral("Tệp"));
            command(*first.form, "LanguageButtonClick");
        }
        {
            ShellFixture second({QStringLiteral("tavo")}, Start::Later);
            QCOMPARE(second.form->session().language, std::string("English"));
            QCOMPARE(part<QToolButton>(*second.form, "LanguageButton")->text(),
                     QStringLiteral("V"));
            QCOMPARE(menuCaption(*second.form, "Tp1"), QStringLiteral("File"));
            QCOMPARE(second.form->windowTitle(), QStringLiteral("Veltaro"));
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                     QStringLiteral("Cancel"));
            command(*second.form, "LanguageButtonClick");
        }
        ShellFixture third({QStringLiteral("tavo")}, Start::Later);
        QCOMPARE(third.form->session().language, std::string("Vietnamese"));
        QCOMPARE(part<QToolButton>(*third.form, "LanguageButton")->text(), QStringLiteral("E"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Thôi bỏ"));
    }

    // A value that is not a language the program knows counts as English, as everywhere.
    void anUnknownRememberedLanguageCountsAsEnglish() {
        tavo::testing::forgetSettings();
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("Klingon"));
        ShellFixture shell({QStringLiteral("tavo")}, Start::Later);
        QCOMPARE(shell.form->session().language, std::string("English"));
        QCOMPARE(part<QToolButton>(*shell.form, "LanguageButton")->text(), QStringLiteral("V"));
    }

    void theWindowsSizeAndPlaceAreKept_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }

    void theWindowsSizeAndPlaceAreKept() {
        QFETCH(bool, maximised);
        const QRect place(60, 50, 640, 480);
        {
            ShellFixture first;
            QVERIFY(first.form->isMaximized());
            first.form->showNormal();
            first.form->setGeometry(place);
            if (maximised) first.form->showMaximized();
            QVERIFY(first.form->close());
        }
        ShellFixture second({QStringLiteral("tavo")}, Start::Later);
        QCOMPARE(second.form->isMaximized(), maximised);
        if (!maximised) QCOMPARE(second.form->geometry(), place);
        second.form->showNormal();
        QCOMPARE(second.form->normalGeometry().size(), place.size());
    }

    // Refused closing (a child keeps its work) remembers nothing.
    void aRefusedCloseKeepsNothing() {
        ShellFixture shell;
        shell.form->showNormal();
        shell.form->setGeometry(QRect(10, 20, 500, 400));
        shell.open(ChildKind::Text)->mayGoOn = false;
        QVERIFY(!shell.form->close());
        QVERIFY(!QSettings().contains(QStringLiteral("mainwindow/geometry")));
    }

    // The canvas font last chosen is the element dialogs' font in a later session, and a
    // new diagram window starts in it; other windows keep their own fonts.
    void theCanvasFontIsKept() {
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPixelSize(22);
        chosen.setBold(true);
        {
            ShellFixture first;
            auto* before = first.open(ChildKind::Diagram);
            QVERIFY(before->calls.filter(QStringLiteral("font")).isEmpty());
            first.form->setCanvasFont(chosen, QColor(Qt::darkGreen));
        }
        ShellFixture second({QStringLiteral("tavo")}, Start::Later);
        QCOMPARE(second.form->canvasFont(), chosen);
        QCOMPARE(second.form->canvasFontColor(), QColor(Qt::darkGreen));
        auto* diagram = second.open(ChildKind::Diagram);
        QCOMPARE(
            diagram->calls.filter(QRegularExpression("^(font|color)")),
            QStringList({"font " + chosen.toString(), "color " + QColor(Qt::darkGreen).name()}));
        auto* text = second.open(ChildKind::Text);
        QVERIFY(text->calls.filter(QRegularExpression("^(font|color)")).isEmpty());
    }

    void aDamagedCanvasFontIsForgotten() {
        tavo::testing::forgetSettings();
        QSettings().setValue(QStringLiteral("canvas/font"), QStringLiteral("not a font"));
        ShellFixture shell({QStringLiteral("tavo")}, Start::Later);
        QCOMPARE(shell.form->canvasFont().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(shell.form->canvasFont().pixelSize(), 16);
        auto* diagram = shell.open(ChildKind::Diagram);
        QVERIFY(diagram->calls.filter(QStringLiteral("font")).isEmpty());
    }
};

}  // namespace

std::unique_ptr<QObject> makeRememberedTest() {
    return std::make_unique<RememberedTest>();
}

#include "tst_remembered.moc"

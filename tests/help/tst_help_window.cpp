// The help window: a topic's page in the current language, the same page after a language
// switch, links followed inside the help, example links handed on, back and forward.
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include "helpwindow/help_topics.h"
#include "helpwindow/help_window.h"
#include "tests/help/suites.h"

using tavo::help::HelpWindow;

namespace {

QString folderOf(const HelpWindow& window) {
    return window.browser()->source().path().section(u'/', -2, -2);
}

QToolButton* button(const HelpWindow& window, const char* name) {
    return window.findChild<QToolButton*>(QLatin1String(name));
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void showsTheTopicsPageInTheLanguage_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("page");
        QTest::newRow("contents") << "contents"
                                  << "index.html";
        QTest::newRow("state dialog") << "TstateForm"
                                      << "diagram.html#state";
        QTest::newRow("graph window") << "tsimbitmapform"
                                      << "graphs.html#window";
        QTest::newRow("message") << "LoiTinhHamSo"
                                 << "messages.html#LoiTinhHamSo";
        QTest::newRow("diagram run") << "LoiThoiGianAm"
                                     << "messages.html#LoiThoiGianAm";
        QTest::newRow("unknown") << "nothing of the kind"
                                 << "index.html";
    }
    void showsTheTopicsPageInTheLanguage() {
        QFETCH(QString, topic);
        QFETCH(QString, page);
        QWidget home;
        HelpWindow window(&home, tavo::Language::Vietnamese);
        window.showTopic(topic);
        QCOMPARE(window.page(), page);
        QCOMPARE(folderOf(window), QStringLiteral("vi"));
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("TAVO - Trợ giúp"));
        QVERIFY(!window.browser()->toPlainText().isEmpty());
    }

    void aLanguageSwitchShowsTheSamePage() {
        QWidget home;
        HelpWindow window(&home, tavo::Language::Vietnamese);
        window.showPage(QStringLiteral("formulas.html#mod"));
        const QString vietnamese = window.browser()->toPlainText();
        window.setLanguage(tavo::Language::English);
        QCOMPARE(window.page(), QStringLiteral("formulas.html#mod"));
        QCOMPARE(folderOf(window), QStringLiteral("en"));
        QVERIFY(window.browser()->toPlainText() != vietnamese);
        QVERIFY(window.browser()->toPlainText().contains(QStringLiteral("The remainder: mod")));
        QCOMPARE(window.windowTitle(), QStringLiteral("TAVO - Help"));
        QCOMPARE(button(window, "ContentsButton")->text(), QStringLiteral("Content"));
        // The pages seen in the other language are not offered for going back.
        QVERIFY(!button(window, "BackButton")->isEnabled());
    }

    void linksAreFollowedAndBackGoesBack() {
        QWidget home;
        HelpWindow window(&home, tavo::Language::English);
        window.showPage(QStringLiteral("index.html"));
        emit window.browser()->anchorClicked(QUrl(QStringLiteral("decimals.html#juxtaposition")));
        QCOMPARE(window.page(), QStringLiteral("decimals.html#juxtaposition"));
        QVERIFY(button(window, "BackButton")->isEnabled());
        button(window, "BackButton")->click();
        QCOMPARE(window.page(), QStringLiteral("index.html"));
        QVERIFY(button(window, "ForwardButton")->isEnabled());
        button(window, "ExamplesButton")->click();
        QCOMPARE(window.page(), QStringLiteral("examples.html"));
        button(window, "ContentsButton")->click();
        QCOMPARE(window.page(), QStringLiteral("index.html"));
    }

    void anExampleLinkAsksForTheExample() {
        QWidget home;
        HelpWindow window(&home, tavo::Language::English);
        window.showTopic(QStringLiteral("examples"));
        QSignalSpy asked(&window, &HelpWindow::exampleRequested);
        emit window.browser()->anchorClicked(QUrl(QStringLiteral("example:sir.vec")));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("sir.vec"));
        QCOMPARE(window.page(), QStringLiteral("examples.html"));
    }

    // A link that leaves the help is not followed.
    void anOutsideLinkIsNotFollowed() {
        QWidget home;
        HelpWindow window(&home, tavo::Language::English);
        window.showPage(QStringLiteral("table.html"));
        emit window.browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
        emit window.browser()->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        QCOMPARE(window.page(), QStringLiteral("table.html"));
    }

    // While a modal dialog is up the help belongs to it, so that it can be read meanwhile;
    // when the dialog closes it goes back to the main window and stays open.
    void aModalDialogLendsTheHelpItsWindow() {
        QWidget home;
        HelpWindow window(&home, tavo::Language::English);
        QDialog dialog(&home);
        QTimer::singleShot(0, &dialog, [&] {
            window.showTopic(QStringLiteral("TSetTime"));
            QCOMPARE(window.parentWidget(), &dialog);
            QVERIFY(window.isWindow());
            dialog.accept();
        });
        dialog.exec();
        QCOMPARE(window.parentWidget(), &home);
        QVERIFY(window.isVisible());
        QCOMPARE(window.page(), QStringLiteral("diagram.html#timeframe"));
    }

    // A modal message box is gone as soon as it is answered: the help leaves it first.
    void aDialogDeletedWhileShownLeavesTheHelpAlive() {
        QWidget home;
        HelpWindow window(&home, tavo::Language::English);
        auto* box = new QDialog(&home);
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
        window.showTopic(QStringLiteral("LoiCongThuc"));
        QCOMPARE(window.parentWidget(), box);
        delete box;
        QCOMPARE(window.parentWidget(), &home);
        QCOMPARE(window.page(), QStringLiteral("messages.html#LoiCongThuc"));
    }

    // F1 in a window of each kind asks for the page of that kind.
    void eachWindowKindHasItsPage() {
        const std::pair<tavo::ui::ChildKind, const char*> kinds[] = {
            {tavo::ui::ChildKind::Text, "textmodel.html#window"},
            {tavo::ui::ChildKind::Diagram, "diagram.html"},
            {tavo::ui::ChildKind::Table, "table.html"},
            {tavo::ui::ChildKind::Graph, "graphs.html#window"}};
        for (const auto& [kind, page] : kinds)
            QCOMPARE(tavo::help::pageOfTopic(tavo::help::topicOfKind(kind)), QLatin1String(page));
    }
};

std::unique_ptr<QObject> makeHelpWindowTest() {
    return std::make_unique<HelpWindowTest>();
}

#include "tst_help_window.moc"

// The graph dialog's lists, fields and keypad.
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "engine/loader.h"
#include "graph/graph_command.h"
#include "session/session_run.h"
#include "tests/graphwindow/graph_window_fixture.h"
#include "tests/graphwindow/suites.h"

using namespace graphtest;
using tavo::graph::GraphCommand;
using tavo::graph::TGraphForm;

namespace {

QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

void select(QListWidget* list, const QStringList& texts) {
    list->clearSelection();
    for (int row = 0; row < list->count(); ++row)
        if (texts.contains(list->item(row)->text())) list->item(row)->setSelected(true);
}

// A model with two states, one intermediate and two constants.
std::vector<std::string> twoStateModel() {
    return {"[*]STARTTIME=0", "[*]ENDTIME=4",    "[*]TIMESTEP=1",   "CONSTANT_ELEMENTS",
            "[*]a=2",         "[*]b=3",          "LISTED_ELEMENTS", "INTERMEDIATE_ELEMENTS",
            "[*]v=a*p",       "STATE_ELEMENTS",  "[*]p=1",          "[**]biendong_p=v",
            "[*]q=0",         "[**]biendong_q=b"};
}

struct DialogFixture : GraphFixture {
    explicit DialogFixture(const std::string& language = "Vietnamese") : GraphFixture(language) {
        tavo::loadtextmodellines(frame.session(), twoStateModel());
        command.graphdlg();
    }
    TGraphForm& dialog() { return command.dialog(); }
    GraphCommand command{frame};
};

}  // namespace

class GraphDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void theListsComeFromTheModel() {
        DialogFixture f;
        TGraphForm& d = f.dialog();
        QCOMPARE(items(part<QListWidget>(d, "DSTimeList")),
                 QStringList({"p", "biendong_p", "q", "biendong_q", "v"}));
        QCOMPARE(items(part<QListWidget>(d, "DSPhaseList")),
                 QStringList({"p", "biendong_p", "q", "biendong_q", "v", "runstep", "time"}));
        QCOMPARE(items(part<QListWidget>(d, "DSSensiList")), QStringList({"p", "q", "a", "b"}));
        QVERIFY(items(part<QListWidget>(d, "VeList")).isEmpty());
        QCOMPARE(part<QTabWidget>(d, "PageControl1")->currentWidget(), part<QWidget>(d, "PhaseGr"));
        QVERIFY(part<QRadioButton>(d, "SensiNo")->isChecked());
        QVERIFY(part<QRadioButton>(d, "IndividualScaleBttn")->isChecked());
        for (QToolButton* button :
             {part<QToolButton>(d, "pass12Bttn"), part<QToolButton>(d, "PassBttn"),
              part<QToolButton>(d, "Pass21Bttn"), part<QToolButton>(d, "YBttn"),
              part<QToolButton>(d, "XBttn"), part<QToolButton>(d, "SelButton")})
            QVERIFY(!button->isEnabled());
    }

    void captionsFollowTheLanguage() {
        DialogFixture f("English");
        TGraphForm& d = f.dialog();
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Graph drawing dialog box"));
        QCOMPARE(part<QTabWidget>(d, "PageControl1")->tabText(2),
                 QStringLiteral("Sensitivity analysis"));
        QCOMPARE(part<QPushButton>(d, "OKButton")->text(), QStringLiteral("Proceed"));
        QCOMPARE(part<QLabel>(d, "ThamSoDuocChon")->text(), QStringLiteral("Selected parameters"));
        d.hide();
        f.frame.setLanguage("Vietnamese");
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Hộp thoại vẽ đồ thị"));
        QCOMPARE(part<QPushButton>(d, "CancelButton")->text(), QStringLiteral("Thôi bỏ"));
        QCOMPARE(part<QGroupBox>(d, "GroupBox2")->title(),
                 QStringLiteral("Thực hiện phân tích độ nhạy?"));
        QVERIFY(part<QPushButton>(d, "OKButton")->isDefault());
        d.hide();
    }

    void twoSelectedVariablesMoveInTheirListOrder() {
        DialogFixture f;
        TGraphForm& d = f.dialog();
        select(part<QListWidget>(d, "DSTimeList"), {"v", "biendong_p"});
        QVERIFY(part<QToolButton>(d, "pass12Bttn")->isEnabled());
        QVERIFY(!part<QToolButton>(d, "PassBttn")->isEnabled());
        part<QToolButton>(d, "pass12Bttn")->click();
        QCOMPARE(items(part<QListWidget>(d, "VeList")), QStringList({"biendong_p", "v"}));
        QCOMPARE(items(part<QListWidget>(d, "DSTimeList")), QStringList({"p", "q", "biendong_q"}));
        QVERIFY(!part<QToolButton>(d, "pass12Bttn")->isEnabled());
        QVERIFY(d.ToPass.isEmpty());

        select(part<QListWidget>(d, "VeList"), {"biendong_p"});
        QVERIFY(part<QToolButton>(d, "Pass21Bttn")->isEnabled());
        part<QToolButton>(d, "Pass21Bttn")->click();
        QCOMPARE(items(part<QListWidget>(d, "VeList")), QStringList({"v"}));
        QCOMPARE(items(part<QListWidget>(d, "DSTimeList")),
                 QStringList({"p", "q", "biendong_q", "biendong_p"}));
        QCOMPARE(d.chosenTimeSeries(), QStringList({"v"}));
    }

    void theExchangeButtonSwapsOneItemOfEachList() {
        DialogFixture f;
        TGraphForm& d = f.dialog();
        select(part<QListWidget>(d, "DSTimeList"), {"p"});
        part<QToolButton>(d, "pass12Bttn")->click();
        select(part<QListWidget>(d, "DSTimeList"), {"q"});
        select(part<QListWidget>(d, "VeList"), {"p"});
        QVERIFY(part<QToolButton>(d, "PassBttn")->isEnabled());
        part<QToolButton>(d, "PassBttn")->click();
        QCOMPARE(items(part<QListWidget>(d, "VeList")), QStringList({"q"}));
        QCOMPARE(items(part<QListWidget>(d, "DSTimeList")),
                 QStringList({"biendong_p", "biendong_q", "v", "p"}));
        for (QToolButton* button :
             {part<QToolButton>(d, "pass12Bttn"), part<QToolButton>(d, "PassBttn"),
              part<QToolButton>(d, "Pass21Bttn")})
            QVERIFY(!button->isEnabled());
    }

    void thePhaseButtonsFillTheFields() {
        DialogFixture f;
        TGraphForm& d = f.dialog();
        select(part<QListWidget>(d, "DSPhaseList"), {"runstep"});
        QVERIFY(part<QToolButton>(d, "YBttn")->isEnabled());
        part<QToolButton>(d, "YBttn")->click();
        select(part<QListWidget>(d, "DSPhaseList"), {"time"});
        part<QToolButton>(d, "XBttn")->click();
        QCOMPARE(part<QLineEdit>(d, "EditY")->text(), QStringLiteral("runstep"));
        QCOMPARE(part<QLineEdit>(d, "EditX")->text(), QStringLiteral("time"));
    }

    void sensitivityFieldsLoseTheirSpacesAndYesNeedsThemAll() {
        DialogFixture f;
        TGraphForm& d = f.dialog();
        select(part<QListWidget>(d, "DSSensiList"), {"a"});
        part<QToolButton>(d, "SelButton")->click();
        QCOMPARE(part<QLineEdit>(d, "SelName")->text(), QStringLiteral("a"));
        QTest::keyClicks(part<QLineEdit>(d, "SelMax"), QStringLiteral("1 000"));
        QCOMPARE(part<QLineEdit>(d, "SelMax")->text(), QStringLiteral("1000"));
        part<QLineEdit>(d, "SelMin")->setText(QStringLiteral("1"));
        part<QRadioButton>(d, "SensiYes")->click();
        QVERIFY(part<QRadioButton>(d, "SensiNo")->isChecked());
        part<QLineEdit>(d, "SelStep")->setText(QStringLiteral("1"));
        part<QRadioButton>(d, "SensiYes")->click();
        QVERIFY(part<QRadioButton>(d, "SensiYes")->isChecked());
        part<QLineEdit>(d, "SelMin")->clear();
        QVERIFY(part<QRadioButton>(d, "SensiNo")->isChecked());
    }

    void theKeypadWritesThroughTheClipboardIntoTheLastField() {
        DialogFixture f;
        TGraphForm& d = f.dialog();
        d.show();
        part<QPushButton>(d, "Key7")->click();
        QVERIFY(part<QLineEdit>(d, "SelMin")->text().isEmpty());
        QTest::mouseClick(part<QLineEdit>(d, "SelMin"), Qt::LeftButton);
        QCOMPARE(d.LastClick, TGraphForm::Field::SelMin);
        part<QPushButton>(d, "Key0")->click();
        part<QPushButton>(d, "Key,")->click();
        part<QPushButton>(d, "Key5")->click();
        QCOMPARE(part<QLineEdit>(d, "SelMin")->text(), QStringLiteral("0.5"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5"));
        QTest::keyClick(part<QLineEdit>(d, "SelStep"), Qt::Key_2);
        QCOMPARE(d.LastClick, TGraphForm::Field::SelStep);
        d.hide();
    }

    void showingAgainListsTheNewModelOnly() {
        DialogFixture f;
        TGraphForm& d = f.dialog();
        select(part<QListWidget>(d, "DSTimeList"), {"p"});
        part<QToolButton>(d, "pass12Bttn")->click();
        part<QLineEdit>(d, "EditY")->setText(QStringLiteral("p"));
        part<QLineEdit>(d, "SelName")->setText(QStringLiteral("a"));
        part<QTabWidget>(d, "PageControl1")->setCurrentWidget(part<QWidget>(d, "Sensitivity"));
        part<QRadioButton>(d, "CommonScaleBttn")->setChecked(true);
        tavo::loadtextmodellines(f.frame.session(),
                                 {"[*]STARTTIME=0", "[*]ENDTIME=2", "[*]TIMESTEP=1",
                                  "CONSTANT_ELEMENTS", "LISTED_ELEMENTS", "INTERMEDIATE_ELEMENTS",
                                  "STATE_ELEMENTS", "[*]z=1", "[**]biendong_z=1"});
        f.command.graphdlg();
        QCOMPARE(items(part<QListWidget>(d, "DSTimeList")), QStringList({"z", "biendong_z"}));
        QVERIFY(items(part<QListWidget>(d, "VeList")).isEmpty());
        QVERIFY(part<QLineEdit>(d, "EditY")->text().isEmpty());
        QVERIFY(part<QLineEdit>(d, "SelName")->text().isEmpty());
        QCOMPARE(part<QTabWidget>(d, "PageControl1")->currentWidget(),
                 part<QWidget>(d, "Sensitivity"));
        QVERIFY(part<QRadioButton>(d, "CommonScaleBttn")->isChecked());
    }
};

std::unique_ptr<QObject> makeGraphDialogTest() {
    return std::make_unique<GraphDialogTest>();
}

#include "tst_graph_dialog.moc"

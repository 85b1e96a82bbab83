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
        QCOMPARE(items(d.DSTimeList), QStringList({"p", "biendong_p", "q", "biendong_q", "v"}));
        QCOMPARE(items(d.DSPhaseList),
                 QStringList({"p", "biendong_p", "q", "biendong_q", "v", "runstep", "time"}));
        QCOMPARE(items(d.DSSensiList), QStringList({"p", "q", "a", "b"}));
        QVERIFY(items(d.VeList).isEmpty());
        QCOMPARE(d.PageControl1->currentWidget(), d.PhaseGr);
        QVERIFY(d.SensiNo->isChecked());
        QVERIFY(d.IndividualScaleBttn->isChecked());
        for (QToolButton* button :
             {d.pass12Bttn, d.PassBttn, d.Pass21Bttn, d.YBttn, d.XBttn, d.SelButton})
            QVERIFY(!button->isEnabled());
    }

    void captionsFollowTheLanguage() {
        DialogFixture f("English");
        TGraphForm& d = f.dialog();
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Graph drawing dialog box"));
        QCOMPARE(d.PageControl1->tabText(2), QStringLiteral("Sensitivity analysis"));
        QCOMPARE(d.OKButton->text(), QStringLiteral("Proceed"));
        QCOMPARE(d.ThamSoDuocChon->text(), QStringLiteral("Selected parameters"));
        d.hide();
        f.frame.setLanguage("Vietnamese");
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Hộp thoại vẽ đồ thị"));
        QCOMPARE(d.CancelButton->text(), QStringLiteral("Thôi bỏ"));
        QCOMPARE(d.GroupBox2->title(), QStringLiteral("Thực hiện phân tích độ nhạy?"));
        QVERIFY(d.OKButton->isDefault());
        d.hide();
    }

    void twoSelectedVariablesMoveInTheirListOrder() {
        DialogFixture f;
        TGraphForm& d = f.dialog();
        select(d.DSTimeList, {"v", "biendong_p"});
        QVERIFY(d.pass12Bttn->isEnabled());
        QVERIFY(!d.PassBttn->isEnabled());
        d.pass12Bttn->click();
        QCOMPARE(items(d.VeList), QStringList({"biendong_p", "v"}));
        QCOMPARE(items(d.DSTimeList), QStringList({"p", "q", "biendong_q"}));
        QVERIFY(!d.pass12Bttn->isEnabled());
        QVERIFY(d.ToPass.isEmpty());

        select(d.VeList, {"biendong_p"});
        QVERIFY(d.Pass21Bttn->isEnabled());
        d.Pass21Bttn->click();
        QCOMPARE(items(d.VeList), QStringList({"v"}));
        QCOMPARE(items(d.DSTimeList), QStringList({"p", "q", "biendong_q", "biendong_p"}));
        QCOMPARE(d.chosenTimeSeries(), QStringList({"v"}));
    }

    void theExchangeButtonSwapsOneItemOfEachList() {
        DialogFixture f;
        TGraphForm& d = f.dialog();
        select(d.DSTimeList, {"p"});
        d.pass12Bttn->click();
        select(d.DSTimeList, {"q"});
        select(d.VeList, {"p"});
        QVERIFY(d.PassBttn->isEnabled());
        d.PassBttn->click();
        QCOMPARE(items(d.VeList), QStringList({"q"}));
        QCOMPARE(items(d.DSTimeList), QStringList({"biendong_p", "biendong_q", "v", "p"}));
        for (QToolButton* button : {d.pass12Bttn, d.PassBttn, d.Pass21Bttn})
            QVERIFY(!button->isEnabled());
    }

    void thePhaseButtonsFillTheFields() {
        DialogFixture f;
        TGraphForm& d = f.dialog();
        select(d.DSPhaseList, {"runstep"});
        QVERIFY(d.YBttn->isEnabled());
        d.YBttn->click();
        select(d.DSPhaseList, {"time"});
        d.XBttn->click();
        QCOMPARE(d.EditY->text(), QStringLiteral("runstep"));
        QCOMPARE(d.EditX->text(), QStringLiteral("time"));
    }

    void sensitivityFieldsLoseTheirSpacesAndYesNeedsThemAll() {
        DialogFixture f;
        TGraphForm& d = f.dialog();
        select(d.DSSensiList, {"a"});
        d.SelButton->click();
        QCOMPARE(d.SelName->text(), QStringLiteral("a"));
        QTest::keyClicks(d.SelMax, QStringLiteral("1 000"));
        QCOMPARE(d.SelMax->text(), QStringLiteral("1000"));
        d.SelMin->setText(QStringLiteral("1"));
        d.SensiYes->click();
        QVERIFY(d.SensiNo->isChecked());
        d.SelStep->setText(QStringLiteral("1"));
        d.SensiYes->click();
        QVERIFY(d.SensiYes->isChecked());
        d.SelMin->clear();
        QVERIFY(d.SensiNo->isChecked());
    }

    void theKeypadWritesThroughTheClipboardIntoTheLastField() {
        DialogFixture f;
        TGraphForm& d = f.dialog();
        d.show();
        d.keypad[7]->click();
        QVERIFY(d.SelMin->text().isEmpty());
        QTest::mouseClick(d.SelMin, Qt::LeftButton);
        QCOMPARE(d.LastClick, TGraphForm::Field::SelMin);
        d.keypad[0]->click();
        d.keypad[10]->click();
        d.keypad[5]->click();
        QCOMPARE(d.SelMin->text(), QStringLiteral("0.5"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5"));
        QTest::keyClick(d.SelStep, Qt::Key_2);
        QCOMPARE(d.LastClick, TGraphForm::Field::SelStep);
        d.hide();
    }

    void showingAgainListsTheNewModelOnly() {
        DialogFixture f;
        TGraphForm& d = f.dialog();
        select(d.DSTimeList, {"p"});
        d.pass12Bttn->click();
        d.EditY->setText(QStringLiteral("p"));
        d.SelName->setText(QStringLiteral("a"));
        d.PageControl1->setCurrentWidget(d.Sensitivity);
        d.CommonScaleBttn->setChecked(true);
        tavo::loadtextmodellines(f.frame.session(),
                                 {"[*]STARTTIME=0", "[*]ENDTIME=2", "[*]TIMESTEP=1",
                                  "CONSTANT_ELEMENTS", "LISTED_ELEMENTS", "INTERMEDIATE_ELEMENTS",
                                  "STATE_ELEMENTS", "[*]z=1", "[**]biendong_z=1"});
        f.command.graphdlg();
        QCOMPARE(items(d.DSTimeList), QStringList({"z", "biendong_z"}));
        QVERIFY(items(d.VeList).isEmpty());
        QVERIFY(d.EditY->text().isEmpty());
        QVERIFY(d.SelName->text().isEmpty());
        QCOMPARE(d.PageControl1->currentWidget(), d.Sensitivity);
        QVERIFY(d.CommonScaleBttn->isChecked());
    }
};

std::unique_ptr<QObject> makeGraphDialogTest() {
    return std::make_unique<GraphDialogTest>();
}

#include "tst_graph_dialog.moc"

#include <QLineEdit>
#include <QPushButton>

#include "editors/element_dialogs.h"
#include "editors/point_grid.h"
#include "editors/tconstform.h"
#include "editors/tlistfunctionform.h"
#include "editors/tstateform.h"
#include "editors/tvarform.h"
#include "tests/editors/editors_fixture.h"
#include "tests/editors/suites.h"

using tavo::editors::ElementDialogs;

class ElementDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    // Every dialog is shown through the prompts, with its captions set for the language of
    // that moment, and is the same dialog each time.
    void dialogsAreShownThroughThePrompts() {
        EditorsFrame frame;
        ElementDialogs dialogs(frame);
        std::vector<QDialog*> shown;
        std::vector<QString> titles;
        for (int i = 0; i < 5; ++i) {
            frame.scripted().dialogScripts.push_back([&](QDialog& d) {
                shown.push_back(&d);
                titles.push_back(d.isVisible() ? d.windowTitle() : QString());
                return int(QDialog::Accepted);
            });
        }
        QCOMPARE(dialogs.execState(), int(QDialog::Accepted));
        QCOMPARE(dialogs.execVar(), int(QDialog::Accepted));
        QCOMPARE(dialogs.execConst(), int(QDialog::Accepted));
        frame.switchLanguage("English");
        QCOMPARE(dialogs.execListFunction(), int(QDialog::Accepted));
        QCOMPARE(dialogs.execState(), int(QDialog::Accepted));
        QCOMPARE(shown, (std::vector<QDialog*>{&dialogs.stateForm(), &dialogs.varForm(),
                                               &dialogs.constForm(), &dialogs.listFunctionForm(),
                                               &dialogs.stateForm()}));
        QCOMPARE(titles[0], QStringLiteral("TAVO - Thông tin về yếu tố trạng thái"));
        QCOMPARE(titles[3], QStringLiteral("Information on listed element"));
        QCOMPARE(titles[4], QStringLiteral("TAVO - Information on the state element"));
        QVERIFY(!dialogs.stateForm().isVisible());
    }

    // A user who last clicked the formula box can use the keypad at once the next time.
    void insertionTargetSurvivesClosing() {
        EditorsFrame frame;
        ElementDialogs dialogs(frame);
        auto& state = dialogs.stateForm();
        frame.scripted().dialogScripts.push_back([&](QDialog&) {
            pressOn(part<QLineEdit>(state, "Congthuc"));
            QTest::mouseClick(part<QPushButton>(state, "OKBttn"), Qt::LeftButton);
            return state.result();
        });
        QCOMPARE(dialogs.execState(), int(QDialog::Accepted));
        state.fill({QStringLiteral("0"),
                    QStringLiteral("Pop"),
                    QStringLiteral("pop"),
                    QStringLiteral("10"),
                    QStringLiteral("r*"),
                    {},
                    {}});
        part<QLineEdit>(state, "Congthuc")->setCursorPosition(2);
        frame.scripted().dialogScripts.push_back([&](QDialog&) {
            QTest::mouseClick(state.keypadButton(QStringLiteral("2")), Qt::LeftButton);
            return int(QDialog::Rejected);
        });
        dialogs.execState();
        QCOMPARE(state.readBack().equation, QStringLiteral("r*2"));
    }

    // Dialogs and controls carry their names, so that they can be found by them.
    void partsAreNamed() {
        EditorsFrame frame;
        ElementDialogs dialogs(frame);
        QCOMPARE(dialogs.stateForm().objectName(), QStringLiteral("TstateForm"));
        QCOMPARE(dialogs.varForm().objectName(), QStringLiteral("TVarForm"));
        QCOMPARE(dialogs.constForm().objectName(), QStringLiteral("TConstForm"));
        auto& listed = dialogs.listFunctionForm();
        QCOMPARE(listed.objectName(), QStringLiteral("TListFunctionForm"));
        QCOMPARE(dialogs.stateForm().findChild<QLineEdit*>(QStringLiteral("Congthuc")),
                 part<QLineEdit>(dialogs.stateForm(), "Congthuc"));
        QCOMPARE(dialogs.varForm().findChild<QLineEdit*>(QStringLiteral("CongThuc")),
                 part<QLineEdit>(dialogs.varForm(), "CongThuc"));
        QCOMPARE(dialogs.constForm().findChild<QLineEdit*>(QStringLiteral("sothutu")),
                 part<QLineEdit>(dialogs.constForm(), "sothutu"));
        QCOMPARE(listed.findChild<QWidget*>(QStringLiteral("FValue")),
                 static_cast<QWidget*>(part<tavo::editors::PointGrid>(listed, "FValue")));
        QVERIFY(listed.findChild<QDialog*>(QStringLiteral("TChenCotForm")));
        QVERIFY(listed.findChild<QDialog*>(QStringLiteral("TXoaCotForm")));
        QVERIFY(listed.findChild<QDialog*>(QStringLiteral("TCopyColumn")));
    }

    // A parent that goes first takes the dialogs with it.
    void parentMayGoFirst() {
        EditorsFrame frame;
        auto* parent = new QWidget;
        ElementDialogs dialogs(frame, parent);
        QCOMPARE(dialogs.listFunctionForm().parentWidget(), parent);
        delete parent;
    }
};

std::unique_ptr<QObject> makeElementDialogsTest() {
    return std::make_unique<ElementDialogsTest>();
}

#include "tst_element_dialogs.moc"

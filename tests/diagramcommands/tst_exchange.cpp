// The exchange between a diagram element and its dialog, driven through the window with
// the dialogs answered by scripts.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include "editors/point_grid.h"
#include "editors/tconstform.h"
#include "editors/tlistfunctionform.h"
#include "editors/tstateform.h"
#include "editors/tvarform.h"
#include "formats/vec_file.h"
#include "tests/diagramcommands/commands_fixture.h"
#include "tests/diagramcommands/suites.h"
#include "tests/support/main_window_parts.h"

using tavo::diagramwindow::TDiagramWindow;
using tavo::testing::part;
using namespace tavo::editors;
using tavo::ui::ToolbarKeys;

namespace {

QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text());
    return texts;
}

void retype(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
}

using tavo::testing::part;

// The diagram the window's recovery copy holds, or nothing when it keeps none.
std::optional<tavo::Diagram> recovered(const TDiagramWindow& window) {
    const std::optional<tavo::ui::RecoveryCopy> copy = window.recoveryCopy();
    if (!copy) return std::nullopt;
    const QByteArray& bytes = copy->bytes;
    return tavo::readVec({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size())},
                         ".")
        .diagram;
}

void setCell(TListFunctionForm& form, int col, int row, const QString& text) {
    PointGridModel& grid = part<PointGrid>(form, "FValue")->grid();
    grid.setData(grid.index(row - 1, col - 1), text, Qt::EditRole);
}

// A state x (0) with an input w (1) and an influenced intermediate g (2); a constant k (3)
// also influences g, and an intermediate u (4) uses x without a link.
struct Influences : CommandsFixture {
    explicit Influences(const std::string& language = "Vietnamese") : CommandsFixture(language) {
        place(&TDiagramWindow::StatebuttonClick, {100, 100});
        place(&TDiagramWindow::VarButtonClick, {100, 300});
        place(&TDiagramWindow::VarButtonClick, {350, 100});
        place(&TDiagramWindow::ConstButtonClick, {350, 300});
        place(&TDiagramWindow::VarButtonClick, {600, 300});
        connectDrag(centre(1), centre(0));
        connectDrag(centre(0), centre(2));
        connectDrag(centre(3), centre(2));
        const char* const names[][3] = {{"Population", "x", "x*0.1"},
                                        {"Inflow", "w", "1"},
                                        {"Growth", "g", "(x+1)/2+k"},
                                        {"Rate", "k", "0"},
                                        {"Loose", "u", "x>5"}};
        for (int i = 0; i < 5; ++i) {
            element(i).Name = names[i][0];
            element(i).VarName = names[i][1];
            element(i).Equation = names[i][2];
        }
        element(0).InitialValue = "10";
        element(3).InitialValue = "0.5";
        d().Modified = false;
    }
};

}  // namespace

class ExchangeTest : public QObject {
    Q_OBJECT
  private slots:
    // The dialog shows the element; the typed texts come back in their stored forms, and a
    // new variable name reaches the formulas of the elements linked from the element.
    void aStateIsShownEditedAndRenamed() {
        Influences f;
        f.doubleClick(0, [&](QDialog& dialog) {
            auto& form = static_cast<TstateForm&>(dialog);
            [&] {
                QCOMPARE(part<QLineEdit>(form, "STT")->text(), QStringLiteral("0"));
                QCOMPARE(part<QLineEdit>(form, "TenBien")->text(), QStringLiteral("x"));
                QCOMPARE(part<QLineEdit>(form, "Giatribandau")->text(), QStringLiteral("10"));
                QCOMPARE(part<QLineEdit>(form, "Congthuc")->text(), QStringLiteral("x*0.1"));
                QCOMPARE(part<QLineEdit>(form, "TenYeuTo")->text(), QStringLiteral("Population"));
                QCOMPARE(items(part<QListWidget>(form, "BiTDboiBox")),
                         QStringList{QStringLiteral("w[Inflow]")});
                QCOMPARE(items(part<QListWidget>(form, "Tacdonglen")),
                         QStringList{QStringLiteral("g[Growth]")});
                QCOMPARE(part<QListWidget>(form, "HamSo")->count(), 15);
            }();
            retype(part<QLineEdit>(form, "TenBien"), QStringLiteral("Birth Rate"));
            retype(part<QLineEdit>(form, "TenYeuTo"), QStringLiteral("Birth Rate"));
            retype(part<QLineEdit>(form, "Giatribandau"), QStringLiteral(" 12 "));
            retype(part<QLineEdit>(form, "Congthuc"), QStringLiteral("X * 0.1 + 1"));
            return int(QDialog::Rejected);  // the close box
        });
        QCOMPARE(f.element(0).Name, std::string("Birth Rate"));
        QCOMPARE(f.element(0).VarName, std::string("birthrate"));
        QCOMPARE(f.element(0).InitialValue, std::string(" 12 "));
        QCOMPARE(f.element(0).Equation, std::string("birthrate*0.1+1"));
        QCOMPARE(f.element(2).Equation, std::string("(birthrate+1)/2+k"));
        QCOMPARE(f.element(4).Equation, std::string("x>5"));
        QVERIFY(f.d().Modified);
        QCOMPARE(f.frame.lastKeyList(), (ToolbarKeys{.save = true, .copy = true, .sizes = true}));
        QVERIFY(f.frame.scripted().messages.empty());
    }

    void anIntermediateShowsBothInfluenceLists() {
        Influences f("English");
        f.doubleClick(2, [&](QDialog& dialog) {
            auto& form = static_cast<TVarForm&>(dialog);
            [&] {
                QCOMPARE(form.windowTitle(),
                         QStringLiteral("TAVO - Information on intermediate element"));
                QCOMPARE(part<QLineEdit>(form, "STT")->text(), QStringLiteral("2"));
                QCOMPARE(part<QLineEdit>(form, "CongThuc")->text(), QStringLiteral("(x+1)/2+k"));
                QCOMPARE(items(part<QListWidget>(form, "BiTDBoiBox")),
                         (QStringList{QStringLiteral("x[Population]"), QStringLiteral("k[Rate]")}));
                QCOMPARE(items(part<QListWidget>(form, "TacDongLen")), QStringList());
            }();
            retype(part<QLineEdit>(form, "CongThuc"), QStringLiteral("K + X"));
            return int(QDialog::Accepted);
        });
        QCOMPARE(f.element(2).Equation, std::string("k+x"));
        QCOMPARE(f.element(2).VarName, std::string("g"));
    }

    // A constant's value is kept as typed; its new name reaches the formula it feeds.
    void aConstantIsRenamedWhereItIsUsed() {
        Influences f;
        f.doubleClick(3, [&](QDialog& dialog) {
            auto& form = static_cast<TConstForm&>(dialog);
            [&] {
                QCOMPARE(part<QLineEdit>(form, "sothutu")->text(), QStringLiteral("3"));
                QCOMPARE(part<QLineEdit>(form, "TenHang")->text(), QStringLiteral("k"));
                QCOMPARE(part<QLineEdit>(form, "Value")->text(), QStringLiteral("0.5"));
                QCOMPARE(items(part<QListWidget>(form, "TacDongLen")),
                         QStringList{QStringLiteral("g[Growth]")});
            }();
            retype(part<QLineEdit>(form, "TenHang"), QStringLiteral("R ate"));
            retype(part<QLineEdit>(form, "Value"), QStringLiteral("0.25"));
            retype(part<QLineEdit>(form, "sothutu"), QStringLiteral("99"));
            return int(QDialog::Accepted);
        });
        QCOMPARE(f.element(3).VarName, std::string("rate"));
        QCOMPARE(f.element(3).InitialValue, std::string("0.25"));
        QCOMPARE(f.element(2).Equation, std::string("(x+1)/2+rate"));
        QCOMPARE(f.d().Elements.size(), 5u);
        QCOMPARE(f.element(3).Name, std::string("Rate"));
    }

    // Points read from the grid in the user's format; a column that does not read is left
    // out; the switches become the mode text.
    void aListedElementTakesItsPointsFromTheGrid() {
        CommandsFixture f;
        f.frame.session().decimalSeparator = ",";
        f.place(&TDiagramWindow::ListFunctionClick, {100, 100});
        f.element(0).LFCalc = "+-+";
        f.element(0).LFtime = {0, 10};
        f.element(0).LFvalue = {1, 2.5};
        f.doubleClick(0, [&](QDialog& dialog) {
            auto& form = static_cast<TListFunctionForm&>(dialog);
            [&] {
                QCOMPARE(part<QSpinBox>(form, "FlistLength")->value(), 2);
                QVERIFY(part<QCheckBox>(form, "TruocKB")->isChecked());
                QVERIFY(!part<QCheckBox>(form, "TrongKB")->isChecked());
                QVERIFY(part<QCheckBox>(form, "SauKB")->isChecked());
                QCOMPARE(part<PointGrid>(form, "FValue")->cell(2, 2), QStringLiteral("2,5"));
            }();
            part<QSpinBox>(form, "FlistLength")->setValue(3);
            const char* const cells[][2] = {{"0", "1"}, {"x", "2"}, {"5", "3,5"}};
            for (int col = 1; col <= 3; ++col) {
                setCell(form, col, 1, QString::fromLatin1(cells[col - 1][0]));
                setCell(form, col, 2, QString::fromLatin1(cells[col - 1][1]));
            }
            part<QCheckBox>(form, "SauKB")->setChecked(false);
            part<QCheckBox>(form, "TrongKB")->setChecked(true);
            return int(QDialog::Accepted);
        });
        QCOMPARE(f.element(0).LFtime, (std::vector<double>{0, 5}));
        QCOMPARE(f.element(0).LFvalue, (std::vector<double>{1, 3.5}));
        QCOMPARE(f.element(0).LFCalc, std::string("++-"));
    }

    // The same dialog serves the next listed element: a single point shows no switch on,
    // the next element's +++ shows all three.
    void theListedDialogFollowsEachElement() {
        CommandsFixture f;
        f.place(&TDiagramWindow::ListFunctionClick, {100, 100});
        f.place(&TDiagramWindow::ListFunctionClick, {300, 100});
        f.element(0).LFCalc = "+++";
        f.element(1).LFCalc = "+++";
        f.element(1).LFtime = {0, 1, 2, 3, 4};
        f.element(1).LFvalue = {0, 1, 2, 3, 4};
        f.doubleClick(0, [](QDialog&) { return int(QDialog::Accepted); });
        QCOMPARE(f.element(0).LFCalc, std::string("---"));
        f.doubleClick(1, [](QDialog& dialog) {
            auto& form = static_cast<TListFunctionForm&>(dialog);
            return part<QCheckBox>(form, "TruocKB")->isChecked() &&
                           part<QCheckBox>(form, "TrongKB")->isChecked() &&
                           part<QCheckBox>(form, "SauKB")->isChecked()
                       ? int(QDialog::Accepted)
                       : int(QDialog::Rejected);
        });
        QCOMPARE(f.element(1).LFCalc, std::string("+++"));
        QCOMPARE(f.element(1).LFtime.size(), 5u);
    }

    // A name that another element has: the message, and nothing written, not even what
    // else was edited; no repaint, no key list.
    void aClashingNameIsRefused_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QString>("message");
        QTest::newRow("variable, Vietnamese")
            << QStringLiteral("Vietnamese") << true << QStringLiteral("Trùng tên với biến: 2");
        QTest::newRow("variable, English") << QStringLiteral("English") << true
                                           << QStringLiteral("Duplicate name with variable: 2");
        QTest::newRow("element, Vietnamese")
            << QStringLiteral("Vietnamese") << false << QStringLiteral("Trùng tên với yếu tố: 2");
        QTest::newRow("element, English") << QStringLiteral("English") << false
                                          << QStringLiteral("Duplicate name with element: 2");
    }
    void aClashingNameIsRefused() {
        QFETCH(QString, language);
        QFETCH(bool, variable);
        QFETCH(QString, message);
        Influences f(language.toStdString());
        f.click(f.centre(0));
        f.d().Modified = false;
        const std::vector<tavo::TElement> before = f.d().Elements;
        const qsizetype keyLists = f.frame.keyLists.size();
        f.frame.scripted().dialogScripts.push_back([&](QDialog& dialog) {
            auto& form = static_cast<TstateForm&>(dialog);
            retype(variable ? part<QLineEdit>(form, "TenBien") : part<QLineEdit>(form, "TenYeuTo"),
                   variable ? QStringLiteral("G") : QStringLiteral("Gro wth"));
            retype(part<QLineEdit>(form, "Congthuc"), QStringLiteral("2"));
            return int(QDialog::Accepted);
        });
        f.w().PaintBox1DblClick();
        QCOMPARE(f.frame.scripted().messages, std::vector<QString>{message});
        QVERIFY(f.d().Elements == before);
        QVERIFY(!f.d().Modified);
        QVERIFY(!f.w().edit.afterDbClick);
        QCOMPARE(f.frame.keyLists.size(), keyLists);
    }

    // The dialog comes back after the message with everything typed and the refused name
    // selected; corrected, everything is written. The message's second text names the
    // element that has the name.
    void aClashingNameCanBeCorrectedInTheDialog_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QString>("detail");
        QTest::newRow("variable, Vietnamese")
            << QStringLiteral("Vietnamese") << true
            << QStringLiteral("Yếu tố 2: tên yếu tố \"Growth\", tên biến \"g\"");
        QTest::newRow("element, English")
            << QStringLiteral("English") << false
            << QStringLiteral("Element 2: element name \"Growth\", variable name \"g\"");
    }
    void aClashingNameCanBeCorrectedInTheDialog() {
        QFETCH(QString, language);
        QFETCH(bool, variable);
        QFETCH(QString, detail);
        Influences f(language.toStdString());
        f.click(f.centre(0));
        f.d().Modified = false;
        const qsizetype keyLists = f.frame.keyLists.size();
        QString selected, formula;
        f.frame.scripted().dialogScripts.push_back([&](QDialog& dialog) {
            auto& form = static_cast<TstateForm&>(dialog);
            retype(variable ? part<QLineEdit>(form, "TenBien") : part<QLineEdit>(form, "TenYeuTo"),
                   variable ? QStringLiteral("G") : QStringLiteral("Gro wth"));
            retype(part<QLineEdit>(form, "Congthuc"), QStringLiteral("2*X"));
            return int(QDialog::Accepted);
        });
        f.frame.scripted().dialogScripts.push_back([&](QDialog& dialog) {
            auto& form = static_cast<TstateForm&>(dialog);
            QLineEdit* refused =
                variable ? part<QLineEdit>(form, "TenBien") : part<QLineEdit>(form, "TenYeuTo");
            selected = refused->selectedText();
            formula = part<QLineEdit>(form, "Congthuc")->text();
            QTest::keyClicks(refused, QStringLiteral("Pop"));
            return int(QDialog::Rejected);  // the close box writes back too
        });
        f.w().PaintBox1DblClick();
        QCOMPARE(selected, variable ? QStringLiteral("G") : QStringLiteral("Gro wth"));
        QCOMPARE(formula, QStringLiteral("2*X"));
        QCOMPARE(f.frame.scripted().messages.size(), 1u);
        QCOMPARE(f.frame.scripted().details, std::vector<QString>{detail});
        QCOMPARE(variable ? f.element(0).VarName : f.element(0).Name,
                 variable ? std::string("pop") : std::string("Pop"));
        QCOMPARE(f.element(0).Equation, variable ? std::string("2*pop") : std::string("2*x"));
        QVERIFY(f.d().Modified);
        QVERIFY(f.w().edit.afterDbClick);
        QCOMPARE(f.frame.keyLists.size(), keyLists + 1);
    }

    // A double click beside every element still ends as an exchange does: the double
    // click's own press is to be ignored, the diagram repainted and the key list sent.
    void aDoubleClickOnEmptyCanvasRepaintsOnly() {
        CommandsFixture f;
        f.place(&TDiagramWindow::VarButtonClick, {100, 100});
        f.click({400, 400});
        f.d().Modified = false;
        const qsizetype keyLists = f.frame.keyLists.size();
        bool shown = false;
        f.frame.scripted().dialogScripts.push_back([&](QDialog&) {
            shown = true;
            return int(QDialog::Accepted);
        });
        f.w().PaintBox1DblClick();
        QVERIFY(f.w().edit.afterDbClick);
        QCOMPARE(f.frame.keyLists.size(), keyLists + 1);
        QVERIFY(!shown);
        QVERIFY(!f.d().Modified);
    }

    // An element whose kind code names no kind (as a file may hold one) has no dialog: the
    // double click ends as one beside every element does.
    void anElementOfNoKnownKindOpensNoDialog() {
        CommandsFixture f;
        f.place(&TDiagramWindow::VarButtonClick, {100, 100});
        f.element(0).VarKind = "state_X";
        f.click(f.centre(0));
        f.d().Modified = false;
        const tavo::TElement before = f.element(0);
        bool shown = false;
        f.frame.scripted().dialogScripts.push_back([&](QDialog&) {
            shown = true;
            return int(QDialog::Accepted);
        });
        f.w().PaintBox1DblClick();
        QVERIFY(!shown);
        QVERIFY(f.w().edit.afterDbClick);
        QVERIFY(f.element(0) == before);
        QVERIFY(!f.d().Modified);
        QVERIFY(f.frame.scripted().messages.empty());
    }

    void nothingHappensWhileAGraphIsDrawn() {
        CommandsFixture f;
        f.place(&TDiagramWindow::VarButtonClick, {100, 100});
        f.click(f.centre(0));
        bool shown = false;
        f.frame.scripted().dialogScripts.push_back([&](QDialog&) {
            shown = true;
            return int(QDialog::Accepted);
        });
        f.frame.session().busy.BFBusy = true;
        const qsizetype keyLists = f.frame.keyLists.size();
        f.w().PaintBox1DblClick();
        f.frame.session().busy.BFBusy = false;
        QVERIFY(!shown);
        QVERIFY(!f.w().edit.afterDbClick);
        QCOMPARE(f.frame.keyLists.size(), keyLists);
    }

    // While an element's dialog is open, what it holds is unsaved work: the recovery copy
    // carries the edit as though it had been written back, a refused name left as it was;
    // a dialog left as the element is adds nothing to a saved diagram.
    void anOpenDialogIsInTheRecoveryCopy() {
        Influences f;
        f.place(&TDiagramWindow::ListFunctionClick, {600, 100});
        f.element(5).LFtime = {0, 10};
        f.element(5).LFvalue = {1, 2};
        f.element(5).LFCalc = "+-+";
        f.click(f.centre(5));
        f.d().Modified = false;
        std::optional<tavo::Diagram> whileOpen;
        f.frame.scripted().dialogScripts.push_back([&](QDialog& dialog) {
            auto& form = static_cast<TListFunctionForm&>(dialog);
            [&] { QVERIFY(!recovered(f.w())); }();
            part<QSpinBox>(form, "FlistLength")->setValue(3);
            setCell(form, 3, 1, QStringLiteral("20"));
            setCell(form, 3, 2, QStringLiteral("4"));
            whileOpen = recovered(f.w());
            return int(QDialog::Rejected);
        });
        f.secondClick(f.centre(5));
        QVERIFY(whileOpen);
        QCOMPARE(whileOpen->Elements[5].LFtime, (std::vector<double>{0, 10, 20}));
        QCOMPARE(whileOpen->Elements[5].LFvalue, (std::vector<double>{1, 2, 4}));
        // Closed, the dialog's edit is the diagram's, and the copy is the diagram.
        QCOMPARE(f.element(5).LFtime, whileOpen->Elements[5].LFtime);
        QVERIFY(recovered(f.w())->Elements == f.d().Elements);

        f.click(f.centre(0));
        f.d().Modified = false;
        f.frame.scripted().dialogScripts.push_back([&](QDialog& dialog) {
            auto& form = static_cast<TstateForm&>(dialog);
            retype(part<QLineEdit>(form, "TenBien"), QStringLiteral("g"));
            retype(part<QLineEdit>(form, "Congthuc"), QStringLiteral("2"));
            whileOpen = recovered(f.w());
            return int(QDialog::Rejected);
        });
        // Back after the clash message, the dialog still holds the edit.
        std::optional<tavo::Diagram> backAfterClash;
        f.frame.scripted().dialogScripts.push_back([&](QDialog&) {
            backAfterClash = recovered(f.w());
            return int(QDialog::Rejected);
        });
        f.w().PaintBox1DblClick();
        QVERIFY(backAfterClash);
        QCOMPARE(backAfterClash->Elements[0].Equation, std::string("2"));
        QVERIFY(whileOpen);
        QCOMPARE(whileOpen->Elements[0].VarName, std::string("x"));
        QCOMPARE(whileOpen->Elements[0].Equation, std::string("2"));
        QCOMPARE(whileOpen->Elements[0].Name, std::string("Population"));
        // Given up after the clash message: no edit, no copy.
        QVERIFY(!f.d().Modified);
        QVERIFY(!recovered(f.w()));
    }

    // More points than the grid can hold: the data error, and the program, the diagram and
    // the element go on as they were.
    void pointsTheGridCannotHoldAreADataError() {
        CommandsFixture f("English");
        f.place(&TDiagramWindow::ListFunctionClick, {100, 100});
        f.element(0).LFtime.assign(kMaxPoints + 1, 1.0);
        f.element(0).LFvalue.assign(kMaxPoints + 1, 2.0);
        f.click(f.centre(0));
        f.d().Modified = false;
        const tavo::TElement before = f.element(0);
        bool shown = false;
        f.frame.scripted().dialogScripts.push_back([&](QDialog&) {
            shown = true;
            return int(QDialog::Accepted);
        });
        f.w().PaintBox1DblClick();
        QVERIFY(!shown);
        QCOMPARE(f.frame.scripted().messages, std::vector<QString>{QStringLiteral("Data error!")});
        QVERIFY(f.element(0) == before);
        QVERIFY(!f.d().Modified);
        QVERIFY(!f.window.isNull());
    }
};

std::unique_ptr<QObject> makeExchangeTest() {
    return std::make_unique<ExchangeTest>();
}

#include "tst_exchange.moc"

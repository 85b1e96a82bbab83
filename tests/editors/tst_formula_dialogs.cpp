/*
 * Drives the state and the intermediate formula dialog with real mouse and key events and checks
 * what ends up in the formula box, the clipboard and the captions. The two dialogs name their
 * widgets differently, so a lookup by kind turns either into one common set of pointers, and a
 * test with a "kind" column runs the same body on both. The usual path is to fill the lists, show
 * the dialog, press a control to choose the insertion target held in mytab, then click a keypad
 * button or a list item. Every test body builds its own frame and dialogs, so texts and target
 * start fresh. The clipboard outlives a test, so a check that it stays untouched first puts a
 * known text there.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editors/formula_lists.h"
#include "editors/tstateform.h"
#include "editors/tvarform.h"
#include "tests/editors/editors_fixture.h"
#include "tests/editors/suites.h"

using tavo::editors::FormulaDialog;
using tavo::editors::FormulaElementFields;
using tavo::editors::TstateForm;
using tavo::editors::TVarForm;

namespace {

// The controls both formula dialogs have, under the names of either.
struct Controls {
    // These pointers are borrowed from the dialogs inside a Dialogs object, so a Controls value
    // must not be used after that object is gone.
    FormulaDialog* dialog;
    QLineEdit* name;
    QLineEdit* var;
    QLineEdit* initial;  // state dialog only
    QLineEdit* order;
    QLineEdit* formula;
    QGroupBox* group;
    QLabel* formulaLabel;
    QListWidget* functions;
    QListWidget* influencedBy;
    QListWidget* influenceOn;
    QPushButton* ok;
};

// One frame with both dialogs on it, built in the given language. Tests that compare captions pass
// a language; the others run with the Vietnamese default.
struct Dialogs {
    explicit Dialogs(const std::string& language = "Vietnamese") : frame(language) {}

    // Fills Controls by position. Several neighbouring fields share a type, so a swapped pair
    // would still compile and quietly test the wrong widget; keep both lists in the order of the
    // struct.
    Controls of(const QString& kind) {
        // Any kind other than "state" falls through to the intermediate dialog, so a misspelt kind
        // gives that dialog and not an error.
        if (kind == QStringLiteral("state"))
            return {&state,
                    part<QLineEdit>(state, "TenYeuTo"),
                    part<QLineEdit>(state, "TenBien"),
                    part<QLineEdit>(state, "Giatribandau"),
                    part<QLineEdit>(state, "STT"),
                    part<QLineEdit>(state, "Congthuc"),
                    part<QGroupBox>(state, "GroupBox1"),
                    part<QLabel>(state, "Changerate"),
                    part<QListWidget>(state, "HamSo"),
                    part<QListWidget>(state, "BiTDboiBox"),
                    part<QListWidget>(state, "Tacdonglen"),
                    part<QPushButton>(state, "OKBttn")};
        // The object names differ from the state dialog's partly in letter case alone, such as
        // CongThuc against Congthuc or TacDongLen against Tacdonglen. The nullptr keeps the place
        // of the initial value box, which this dialog does not have.
        return {&var,
                part<QLineEdit>(var, "TenYeuTo"),
                part<QLineEdit>(var, "TenBien"),
                nullptr,
                part<QLineEdit>(var, "STT"),
                part<QLineEdit>(var, "CongThuc"),
                part<QGroupBox>(var, "GroupBox1"),
                part<QLabel>(var, "Formula"),
                part<QListWidget>(var, "HamSo"),
                part<QListWidget>(var, "BiTDBoiBox"),
                part<QListWidget>(var, "TacDongLen"),
                part<QPushButton>(var, "OKBttn")};
    }
    // Shown, with the formula box as the insertion target.
    Controls shownWithFormulaTarget(const QString& kind) {
        // The press moves mytab to the index of the formula box, 4 in the state dialog and 3 in
        // the intermediate one. It also places the caret, so tests that need a certain text or
        // caret position set them after this call.
        Controls c = of(kind);
        c.dialog->show();
        pressOn(c.formula);
        return c;
    }

    // Must stay the first member: both dialogs are constructed from the frame, and members are
    // destroyed in reverse order, so the frame outlives them.
    EditorsFrame frame;
    TstateForm state{frame};
    TVarForm var{frame};
};

// Rows shared by the tests that run once per dialog. The row called "intermediate" carries the
// value "var"; the row name appears in the test report, while the value is what Dialogs::of()
// compares.
void addKinds() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("state") << QStringLiteral("state");
    QTest::newRow("intermediate") << QStringLiteral("var");
}

// Collects the captions in the order of the expected "state" list of captionsByLanguage_data().
// The lists are compared index by index, so a caption added here needs its entry at the same place
// in both language rows.
QStringList stateCaptions(const TstateForm& f) {
    return {f.windowTitle(),
            part<QLabel>(f, "ElementName")->text(),
            part<QLabel>(f, "VarName")->text(),
            part<QLabel>(f, "InitValue")->text(),
            part<QLabel>(f, "Order")->text(),
            part<QLabel>(f, "Changerate")->text(),
            part<QLabel>(f, "ElementFunction")->text(),
            part<QLabel>(f, "InfluencedBy")->text(),
            part<QLabel>(f, "InfluenceOn")->text(),
            part<QPushButton>(f, "OKBttn")->text()};
}

// Counterpart of stateCaptions() with one entry fewer, as there is no initial value label. Its
// order must match the "var" lists in the data.
QStringList varCaptions(const TVarForm& f) {
    return {f.windowTitle(),
            part<QLabel>(f, "NameLabel")->text(),
            part<QLabel>(f, "VarLabel")->text(),
            part<QLabel>(f, "OrderLabel")->text(),
            part<QLabel>(f, "Formula")->text(),
            part<QLabel>(f, "FunctionLabel")->text(),
            part<QLabel>(f, "InfluencedByLabel")->text(),
            part<QLabel>(f, "InfluenceOnLabel")->text(),
            part<QPushButton>(f, "OKBttn")->text()};
}

// Gives the point in viewport coordinates, so the event has to be sent to list->viewport() and not
// to the list. The text must be present: first() on an empty result is not allowed, so the list
// has to be filled beforehand.
QPoint centreOf(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return list->visualItemRect(found.first()).center();
}

}  // namespace

// Qt Test runs each private slot as a test. A slot with the suffix _data supplies the rows for the
// slot of the same name, which reads them back by column name with QFETCH.
class FormulaDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row holds a language and the full caption lists of both dialogs, window title first and
    // button last, in the order in which stateCaptions() and varCaptions() read them.
    void captionsByLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("state");
        QTest::addColumn<QStringList>("var");
        QTest::newRow("Vietnamese")
            << QStringLiteral("Vietnamese")
            << QStringList{QStringLiteral("TAVO - Thông tin về yếu tố trạng thái"),
                           QStringLiteral("Tên yếu tố:"),
                           QStringLiteral("Tên biến trạng thái:"),
                           QStringLiteral("Giá trị ban đầu:"),
                           QStringLiteral("Số thứ tự:"),
                           QStringLiteral("Công thức tính biến động của biến trạng thái:"),
                           QStringLiteral("Hàm số:"),
                           QStringLiteral("Bị tác động bởi các yếu tố:"),
                           QStringLiteral("Tác động lên các yếu tố:"),
                           QStringLiteral("Đóng lại")}
            << QStringList{QStringLiteral("TAVO - Thông tin về yếu tố trung gian"),
                           QStringLiteral("Tên yếu tố:"),
                           QStringLiteral("Tên biến trung gian:"),
                           QStringLiteral("Số thứ tự:"),
                           QStringLiteral("Công thức của biến trung gian:"),
                           QStringLiteral("Hàm số:"),
                           QStringLiteral("Bị tác động bởi các yếu tố:"),
                           QStringLiteral("Tác động lên các yếu tố:"),
                           QStringLiteral("Đóng lại")};
        // The closing button differs between the dialogs in this language, "OK" for state and
        // "Close" for intermediate, whereas the Vietnamese row has the same text for both.
        QTest::newRow("English")
            << QStringLiteral("English")
            << QStringList{QStringLiteral("TAVO - Information on the state element"),
                           QStringLiteral("Element name:"),
                           QStringLiteral("Variable name:"),
                           QStringLiteral("Initial value:"),
                           QStringLiteral("Order:"),
                           QStringLiteral("Formula of the change rate:"),
                           QStringLiteral("Function:"),
                           QStringLiteral("Influenced by:"),
                           QStringLiteral("Influence on:"),
                           QStringLiteral("OK")}
            << QStringList{QStringLiteral("TAVO - Information on intermediate element"),
                           QStringLiteral("Element name:"),
                           QStringLiteral("Variable name:"),
                           QStringLiteral("Order:"),
                           QStringLiteral("Formula:"),
                           QStringLiteral("Function:"),
                           QStringLiteral("Influenced by:"),
                           QStringLiteral("Influence on:"),
                           QStringLiteral("Close")};
    }

    // Captions follow the language at each showing, not at creation.
    void captionsByLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, state);
        QFETCH(QStringList, var);
        // Starts in the language that is not expected. For the "English" row the dialogs are built
        // in Vietnamese, so captions fixed at construction would fail the comparison.
        const std::string other = language == QStringLiteral("English") ? "Vietnamese" : "English";
        Dialogs d(other);
        d.frame.switchLanguage(language.toStdString());
        d.state.show();
        d.var.show();
        QCOMPARE(stateCaptions(d.state), state);
        QCOMPARE(varCaptions(d.var), var);
    }

    void keypadHasItsButtonsAndInsertsTheirTexts_data() { addKinds(); }
    // Clicks the whole keypad once in the order keypad() returns it and compares the captions with
    // the text that gathers in the formula box. Each insertion leaves the caret behind itself,
    // which is why the texts line up in click order.
    void keypadHasItsButtonsAndInsertsTheirTexts() {
        QFETCH(QString, kind);
        Dialogs d;
        const Controls c = d.shownWithFormulaTarget(kind);
        QStringList captions;
        for (QPushButton* button : c.dialog->keypad()) {
            captions << button->text();
            // The keypad buttons sit in the group box and keep a font of 13 pixels;
            // canvasFontAndFocusOnShow() checks that this holds with a larger canvas font too.
            QCOMPARE(button->parentWidget(), c.group);
            QCOMPARE(button->font().pixelSize(), 13);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(captions.join(u' '),
                 QStringLiteral(", + - * / and or xor If Then Else ( ) < > = 0 1 2 3 4 5 6 7 8 9"));
        // Matches the captions without the joining spaces, except at the start: the button
        // captioned "," inserts ".". Words such as "and" or "If" go in without blanks around them.
        QCOMPARE(c.formula->text(), QStringLiteral(".+-*/andorxorIfThenElse()<>=0123456789"));
    }

    // The comma key gives the formulas' decimal point whatever the user's separator.
    void commaKeyGivesAPointWithACommaSeparator() {
        Dialogs d;
        // Set before the click so that a key which followed the session would insert "," here. The
        // button is still looked up by its caption, which is a comma.
        d.frame.session().decimalSeparator = ",";
        const Controls c = d.shownWithFormulaTarget(QStringLiteral("state"));
        QTest::mouseClick(d.state.keypadButton(QStringLiteral(",")), Qt::LeftButton);
        QCOMPARE(c.formula->text(), QStringLiteral("."));
    }

    void firstUseInsertsNothingButFillsTheClipboard_data() { addKinds(); }
    // Before any press the target is 0, the same index that a press on the name box gives. A key
    // then reaches neither the name nor the formula box, yet its text is still copied to the
    // clipboard.
    void firstUseInsertsNothingButFillsTheClipboard() {
        QFETCH(QString, kind);
        Dialogs d;
        const Controls c = d.of(kind);
        c.dialog->show();
        QCOMPARE(c.dialog->mytab, 0);
        // A known text goes in first, so that the "7" read at the end can only come from the key.
        setClipboardText(QStringLiteral("before"));
        QTest::mouseClick(c.dialog->keypadButton(QStringLiteral("7")), Qt::LeftButton);
        QCOMPARE(c.formula->text(), QString());
        QCOMPARE(c.name->text(), QString());
        QCOMPARE(clipboardText(), QStringLiteral("7"));
    }

    void insertsAtTheCaretInPlaceOfTheSelection_data() { addKinds(); }
    // With "ab" and the caret at 1, "+" gives "a+b" and the caret moves to 2, just behind the
    // inserted text. With everything selected the next "+" replaces all three characters.
    void insertsAtTheCaretInPlaceOfTheSelection() {
        QFETCH(QString, kind);
        Dialogs d;
        const Controls c = d.shownWithFormulaTarget(kind);
        c.formula->setText(QStringLiteral("ab"));
        c.formula->setCursorPosition(1);
        QTest::mouseClick(c.dialog->keypadButton(QStringLiteral("+")), Qt::LeftButton);
        QCOMPARE(c.formula->text(), QStringLiteral("a+b"));
        QCOMPARE(c.formula->cursorPosition(), 2);
        c.formula->selectAll();
        QTest::mouseClick(c.dialog->keypadButton(QStringLiteral("+")), Qt::LeftButton);
        QCOMPARE(c.formula->text(), QStringLiteral("+"));
        QCOMPARE(clipboardText(), QStringLiteral("+"));
    }

    // The targets number the edit boxes from 0. The state dialog has the initial value box at 2,
    // which shifts order and formula to 3 and 4; in the intermediate dialog they are 2 and 3.
    void mousePressSetsTheTarget_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("target");  // 99: unchanged
        for (const QString& kind : {QStringLiteral("state"), QStringLiteral("var")}) {
            const bool state = kind == QStringLiteral("state");
            // Captures by reference the kind and flag of the current round, so it must be used
            // within the loop body. Row names come out as "state name" or "var formula".
            const auto row = [&](const char* control, int target) {
                QTest::addRow("%s %s", qPrintable(kind), control)
                    << kind << QString::fromLatin1(control) << target;
            };
            row("name", 0);
            row("var", 1);
            // Left out for the intermediate dialog because its Controls::initial is null and could
            // not be pressed.
            if (state) row("initial", 2);
            row("order", state ? 3 : 2);
            row("formula", state ? 4 : 3);
            // A press on a label, the frame, the background or the influences list sets the target
            // to -1, so later insertions are dropped.
            row("label", -1);
            row("group", -1);
            row("background", -1);
            row("influenceOn", -1);
            // These controls leave the target as it is. The keypad and the two source lists depend
            // on that: if pressing them changed mytab, their own text could no longer reach the
            // formula box.
            row("functions", 99);
            row("influencedBy", 99);
            row("keypad", 99);
            row("ok", 99);
        }
    }
    void mousePressSetsTheTarget() {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        QFETCH(int, target);
        Dialogs d;
        const Controls c = d.of(kind);
        c.influencedBy->addItem(QStringLiteral("x[Population]"));
        c.influenceOn->addItem(QStringLiteral("y[Growth]"));
        c.dialog->show();
        // Set after showing and to a value that no row expects as a new target, so an untouched
        // mytab can be told from one that the press rewrote.
        c.dialog->mytab = 99;
        // Mouse events of a list arrive at its viewport, so the viewports are listed here. For the
        // intermediate dialog "initial" maps to null, which no row looks up. An unknown control
        // name makes at() throw.
        const std::map<QString, QWidget*> widgets{
            {QStringLiteral("name"), c.name},
            {QStringLiteral("var"), c.var},
            {QStringLiteral("initial"), c.initial},
            {QStringLiteral("order"), c.order},
            {QStringLiteral("formula"), c.formula},
            {QStringLiteral("label"), c.formulaLabel},
            {QStringLiteral("functions"), c.functions->viewport()},
            {QStringLiteral("influencedBy"), c.influencedBy->viewport()},
            {QStringLiteral("influenceOn"), c.influenceOn->viewport()},
            {QStringLiteral("keypad"), c.dialog->keypadButton(QStringLiteral("1"))},
        };
        if (control == QStringLiteral("group")) {
            // A point of the frame that no control covers.
            const QPoint free(4, c.group->height() - 4);
            // childAt() returns null where no child lies, so this point is one where a user's
            // click would reach the group box itself. If a layout change puts a control there, the
            // test stops here.
            QVERIFY(!c.group->childAt(free));
            pressOn(c.group, free);
        } else if (control == QStringLiteral("background")) {
            QVERIFY(!c.dialog->childAt(QPoint(2, 2)));
            pressOn(c.dialog, QPoint(2, 2));
        } else if (control == QStringLiteral("ok")) {
            // Only the press is sent. The release, which would make the button emit clicked(), is
            // left out, so the check concerns the target alone.
            QTest::mousePress(c.ok, Qt::LeftButton);
        } else {
            pressOn(widgets.at(control));
        }
        QCOMPARE(c.dialog->mytab, target);
    }

    // Only the formula box ever receives an insertion.
    void otherTargetsInsertNothing_data() { addKinds(); }
    // Makes the name box the target and clicks "If". The name stays "Birth" and the formula stays
    // empty, while the clipboard receives the text as it does for any key click.
    void otherTargetsInsertNothing() {
        QFETCH(QString, kind);
        Dialogs d;
        const Controls c = d.of(kind);
        c.dialog->show();
        c.name->setText(QStringLiteral("Birth"));
        pressOn(c.name);
        QTest::mouseClick(c.dialog->keypadButton(QStringLiteral("If")), Qt::LeftButton);
        QCOMPARE(c.name->text(), QStringLiteral("Birth"));
        QCOMPARE(c.formula->text(), QString());
        QCOMPARE(clipboardText(), QStringLiteral("If"));
    }

    // A click into the influences list stops insertion until the formula box is clicked
    // again; clicks into the other two lists do not.
    void influencesListStopsInsertion_data() { addKinds(); }
    // Follows the formula text through three keys. "1" goes in after presses on the two source
    // lists, "2" is dropped after a press on the influences list, and "3" goes in once the formula
    // box is pressed again, giving "13".
    void influencesListStopsInsertion() {
        QFETCH(QString, kind);
        Dialogs d;
        Controls c = d.of(kind);
        // The fields are given by position: order, name, variable name, initial value, equation,
        // influencing elements, influenced elements. Filling comes first because centreOf() needs
        // the items to exist.
        c.dialog->fill({QStringLiteral("3"),
                        QStringLiteral("Pop"),
                        QStringLiteral("pop"),
                        {},
                        {},
                        {QStringLiteral("x[Population]")},
                        {QStringLiteral("y[Growth]")}});
        c = d.shownWithFormulaTarget(kind);
        pressOn(c.functions->viewport(), centreOf(c.functions, QStringLiteral("Abs")));
        pressOn(c.influencedBy->viewport(),
                centreOf(c.influencedBy, QStringLiteral("x[Population]")));
        QTest::mouseClick(c.dialog->keypadButton(QStringLiteral("1")), Qt::LeftButton);
        QCOMPARE(c.formula->text(), QStringLiteral("1"));
        pressOn(c.influenceOn->viewport(), centreOf(c.influenceOn, QStringLiteral("y[Growth]")));
        QTest::mouseClick(c.dialog->keypadButton(QStringLiteral("2")), Qt::LeftButton);
        QCOMPARE(c.formula->text(), QStringLiteral("1"));
        pressOn(c.formula);
        // The press may have put the caret on either side of the "1"; moving it to the end makes
        // the result "13" and not "31".
        c.formula->end(false);
        QTest::mouseClick(c.dialog->keypadButton(QStringLiteral("3")), Qt::LeftButton);
        QCOMPARE(c.formula->text(), QStringLiteral("13"));
    }

    void functionDoubleClickInsertsNameAndBrackets_data() { addKinds(); }
    // With the caret at 1 in "ab", the six characters of "Sqrt()" go in between and the caret ends
    // at 1 + 6 = 7, behind the closing bracket. The double click leaves the target on the formula
    // box.
    void functionDoubleClickInsertsNameAndBrackets() {
        QFETCH(QString, kind);
        Dialogs d;
        d.of(kind).dialog->fillFunctionList();
        const Controls c = d.shownWithFormulaTarget(kind);
        c.formula->setText(QStringLiteral("ab"));
        c.formula->setCursorPosition(1);
        doubleClick(c.functions->viewport(), centreOf(c.functions, QStringLiteral("Sqrt")));
        QCOMPARE(c.formula->text(), QStringLiteral("aSqrt()b"));
        QCOMPARE(c.formula->cursorPosition(), 7);
        QCOMPARE(clipboardText(), QStringLiteral("Sqrt()"));
        QCOMPARE(c.dialog->mytab, c.dialog->formulaTarget());
    }

    // A character key in the function list inserts the item selected at that moment.
    void functionKeyInsertsTheSelectedItem_data() { addKinds(); }
    // The key is C while the selected row is Abs, which tells insertion of the selected item from
    // a search by letter.
    void functionKeyInsertsTheSelectedItem() {
        QFETCH(QString, kind);
        Dialogs d;
        d.of(kind).dialog->fillFunctionList();
        const Controls c = d.shownWithFormulaTarget(kind);
        c.functions->setCurrentRow(0);
        QTest::keyClick(c.functions, Qt::Key_C);
        QCOMPARE(c.formula->text(), QStringLiteral("Abs()"));
        // With nothing selected, the S key has no item to insert. Down produces no character, so
        // it must not insert either, and the clipboard keeps its text through both keys.
        c.functions->clearSelection();
        setClipboardText(QStringLiteral("kept"));
        QTest::keyClick(c.functions, Qt::Key_S);
        QTest::keyClick(c.functions, Qt::Key_Down);
        QCOMPARE(c.formula->text(), QStringLiteral("Abs()"));
        QCOMPARE(clipboardText(), QStringLiteral("kept"));
    }

    void influencedByInsertsTheVariable_data() { addKinds(); }
    // Only the part before the bracket is inserted: "x[Population]" gives "x", which goes in front
    // of "*2" because the caret is at 0.
    void influencedByInsertsTheVariable() {
        QFETCH(QString, kind);
        Dialogs d;
        d.of(kind).dialog->setInfluences({QStringLiteral("x[Population]")}, {});
        const Controls c = d.shownWithFormulaTarget(kind);
        c.formula->setText(QStringLiteral("*2"));
        c.formula->setCursorPosition(0);
        doubleClick(c.influencedBy->viewport(),
                    centreOf(c.influencedBy, QStringLiteral("x[Population]")));
        QCOMPARE(c.formula->text(), QStringLiteral("x*2"));
    }

    // A selection made in the formula box is still replaced after the focus went to a list.
    void selectionSurvivesAFocusChange() {
        Dialogs d;
        d.state.fillFunctionList();
        const Controls c = d.shownWithFormulaTarget(QStringLiteral("state"));
        // Focus changes are delivered only in an active window, so the dialog is activated and
        // waited for before setFocus() is used.
        QApplication::setActiveWindow(c.dialog);
        QVERIFY(QTest::qWaitForWindowActive(c.dialog));
        c.formula->setFocus();
        c.formula->setText(QStringLiteral("x+b"));
        c.formula->setSelection(0, 1);
        c.functions->setFocus();
        // Confirms the precondition: the line edit has really dropped its visible selection. The
        // dialog must therefore have kept the range 0 to 1 itself to replace "x" and turn "x+b"
        // into "Exp()+b".
        QVERIFY(!c.formula->hasSelectedText());
        doubleClick(c.functions->viewport(), centreOf(c.functions, QStringLiteral("Exp")));
        QCOMPARE(c.formula->text(), QStringLiteral("Exp()+b"));
    }

    // Fills the state dialog, reads the widgets directly, then edits the formula and reads back.
    // The last part passes the same record to the intermediate dialog.
    void fillAndReadBack() {
        Dialogs d;
        FormulaElementFields fields{
            QStringLiteral("4"),          QStringLiteral("Birth Rate"),
            QStringLiteral("Birth Rate"), QStringLiteral("10"),
            QStringLiteral("r * Pop"),    {QStringLiteral("r[Rate]"), QStringLiteral("p[Pop]")},
            {QStringLiteral("g[Growth]")}};
        d.state.fill(fields);
        QCOMPARE(part<QLineEdit>(d.state, "STT")->text(), QStringLiteral("4"));
        QCOMPARE(part<QLineEdit>(d.state, "TenYeuTo")->text(), QStringLiteral("Birth Rate"));
        QCOMPARE(part<QLineEdit>(d.state, "Giatribandau")->text(), QStringLiteral("10"));
        QCOMPARE(part<QLineEdit>(d.state, "Congthuc")->text(), QStringLiteral("r * Pop"));
        QCOMPARE(part<QListWidget>(d.state, "BiTDboiBox")->count(), 2);
        QCOMPARE(part<QListWidget>(d.state, "BiTDboiBox")->item(1)->text(),
                 QStringLiteral("p[Pop]"));
        QCOMPARE(part<QListWidget>(d.state, "Tacdonglen")->item(0)->text(),
                 QStringLiteral("g[Growth]"));
        // fill() also loads the function list, so no separate fillFunctionList() is needed here.
        // The count and the item at index 8 pin down the length and order of that list.
        QCOMPARE(part<QListWidget>(d.state, "HamSo")->count(), 15);
        QCOMPARE(part<QListWidget>(d.state, "HamSo")->item(8)->text(), QStringLiteral("Lg"));

        // Edited after filling, so readBack() has to take the equation from the box; returning the
        // record passed to fill() would give "r * Pop".
        part<QLineEdit>(d.state, "Congthuc")->setText(QStringLiteral("r*Pop*2"));
        const FormulaElementFields back = d.state.readBack();
        QCOMPARE(back.name, QStringLiteral("Birth Rate"));
        QCOMPARE(back.varName, QStringLiteral("Birth Rate"));
        QCOMPARE(back.initialValue, QStringLiteral("10"));
        QCOMPARE(back.equation, QStringLiteral("r*Pop*2"));

        // Refilling replaces the lists, never adds to them.
        fields.influencedBy = {QStringLiteral("q[Q]")};
        fields.influenceOn.clear();
        // Filled twice on purpose: appending would give more than one influencing element and more
        // than 15 functions.
        d.state.fill(fields);
        d.state.fill(fields);
        QCOMPARE(part<QListWidget>(d.state, "BiTDboiBox")->count(), 1);
        QCOMPARE(part<QListWidget>(d.state, "Tacdonglen")->count(), 0);
        QCOMPARE(part<QListWidget>(d.state, "HamSo")->count(), 15);

        d.var.fill(fields);
        QCOMPARE(part<QLineEdit>(d.var, "CongThuc")->text(), QStringLiteral("r * Pop"));
        // The record passed in holds "10" as initial value, but this dialog has no box for it, so
        // reading back gives an empty string.
        QCOMPARE(d.var.readBack().initialValue, QString());
    }

    void canvasFontAndFocusOnShow_data() { addKinds(); }
    // Size, weight and colour are set on the frame before showing and must then appear on the
    // boxes, labels, lists and button, but not on the keypad.
    void canvasFontAndFocusOnShow() {
        QFETCH(QString, kind);
        Dialogs d;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        font.setBold(true);
        d.frame.setCanvasFont(font, Qt::red);
        const Controls c = d.of(kind);
        c.dialog->show();
        // The element type is spelled out because the pointers have different widget types, from
        // which no common type would be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{c.name, c.formula, c.formulaLabel,
                                                          c.functions, c.influenceOn, c.ok}) {
            QCOMPARE(w->font().pixelSize(), 20);
            QVERIFY(w->font().bold());
        }
        // The colour arrives under different palette roles: Text for an edit box, WindowText for a
        // label.
        QCOMPARE(c.name->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(c.formulaLabel->palette().color(QPalette::WindowText), QColor(Qt::red));
        const QFont keypad = c.dialog->keypadButton(QStringLiteral("+"))->font();
        QCOMPARE(keypad.pixelSize(), 13);
        QVERIFY(!keypad.bold());
        // focusWidget() names the child that has or would get the focus inside the dialog, so the
        // check does not need an active window.
        QCOMPARE(c.dialog->focusWidget(), c.name);
    }

    void defaultFontIsTimesNewRoman() {
        Dialogs d;
        // The font is built in a lambda because setPixelSize() returns nothing and cannot be
        // chained inside the argument.
        d.frame.setCanvasFont(
            [] {
                QFont f(QStringLiteral("Times New Roman"));
                f.setPixelSize(16);
                return f;
            }(),
            Qt::black);
        d.var.show();
        // QFont::family() returns the requested family and not the one substituted for it, so this
        // also passes on a machine without that font.
        QCOMPARE(part<QLineEdit>(d.var, "TenBien")->font().family(),
                 QStringLiteral("Times New Roman"));
        QCOMPARE(part<QLineEdit>(d.var, "TenBien")->font().pixelSize(), 16);
    }
};

// Hands the suite out as a plain QObject owned by the caller, since the class is defined only in
// this source file. For the same reason the moc output is included below it.
std::unique_ptr<QObject> makeFormulaDialogsTest() {
    return std::make_unique<FormulaDialogsTest>();
}

#include "tst_formula_dialogs.moc"

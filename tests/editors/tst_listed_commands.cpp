/*
 * Exercises the column commands of the form for listed values: insert, delete, copy, paste, and
 * the undo that follows them. A test fills the grid with numbered columns, queues answers for the
 * dialogs or questions a command will open, triggers the command by click or direct call, and
 * compares the whole grid as one string. In that string a space separates columns and a semicolon
 * the two cells of a column, so fillNumbered(2) reads "1;10 2;20" and an empty column is a lone
 * ";". Answers have to be queued first, because the command asks for them while it runs.
 */
#include <QLabel>
#include <QToolButton>

#include "editors/clickable_label.h"
#include "tests/editors/listed_fixture.h"
#include "tests/editors/suites.h"

using tavo::editors::TChenCotForm;
using tavo::editors::TCopyColumn;
using tavo::editors::TXoaCotForm;
using tavo::ui::YesNoCancel;

// Lets the enum be stored in a QVariant and so serve as a test data column. It has to stand
// outside any namespace and before the first use with addColumn.
Q_DECLARE_METATYPE(YesNoCancel)

namespace {

// Two lines of four cells, tabs between cells and a line break after each line. The break at the
// end does not count as a third line.
const QString kSheet = QStringLiteral("a\tb\tc\td\r\ne\tf\tg\th\r\n");

}  // namespace

// The slots cover the commands in turn and end with the column dialogs themselves: captions,
// ranges, results and the values they keep.
class ListedCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    // Inserts two columns into three. Position 0 puts them in front, and a position past the last
    // column, such as 7, appends them.
    void insertColumns_data() {
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("expected");
        QTest::newRow("after 1") << 1 << QStringLiteral("1;10 ; ; 2;20 3;30");
        QTest::newRow("after 0") << 0 << QStringLiteral("; ; 1;10 2;20 3;30");
        QTest::newRow("after 7") << 7 << QStringLiteral("1;10 2;20 3;30 ; ;");
    }
    void insertColumns() {
        QFETCH(int, after);
        QFETCH(QString, expected);
        ListedFixture f;
        f.fillNumbered(3);
        f.form.show();
        // Queues the amount first and the column second; the dialog opened by the click below
        // takes them.
        f.answer<TChenCotForm>(2, after);
        QTest::mouseClick(part<QPushButton>(f.form, "ChenBttn"), Qt::LeftButton);
        QCOMPARE(f.grid(), expected);
        // The numbering runs on without gaps after the insertion. The 0 belongs to the leading
        // column, which the length box does not count: 5 columns there, 6 numbers here.
        QCOMPARE(f.numbers(), QStringLiteral("0 1 2 3 4 5"));
        QCOMPARE(f.FlistLength()->value(), 5);
        // A single undo takes back both inserted columns.
        f.form.undobttnClick();
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20 3;30"));
    }

    // Starts from five columns. An amount that runs past the end is cut: 3 from 4 removes columns
    // 4 and 5, and 9 from 5 removes only column 5.
    void deleteColumns_data() {
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("expected");
        QTest::newRow("2 from 2") << 2 << 2 << QStringLiteral("1;10 4;40 5;50");
        QTest::newRow("3 from 4") << 3 << 4 << QStringLiteral("1;10 2;20 3;30");
        QTest::newRow("9 from 5") << 9 << 5 << QStringLiteral("1;10 2;20 3;30 4;40");
        // Asking for all five still leaves one column, the first with its content, so the grid
        // does not become empty.
        QTest::newRow("all") << 5 << 1 << QStringLiteral("1;10");
    }
    void deleteColumns() {
        QFETCH(int, amount);
        QFETCH(int, from);
        QFETCH(QString, expected);
        ListedFixture f;
        f.fillNumbered(5);
        f.form.show();
        f.answer<TXoaCotForm>(amount, from);
        QTest::mouseClick(part<QPushButton>(f.form, "XoaBttn"), Qt::LeftButton);
        QCOMPARE(f.grid(), expected);
        // ColCount() includes the leading column 0, hence the 1 taken off. The length box has to
        // follow the grid after each deletion.
        QCOMPARE(f.FlistLength()->value(), f.FValue()->ColCount() - 1);
        QVERIFY(f.undobttn()->isEnabled());
    }

    // Cancelled, an amount of 0, or a column beyond the last: nothing changes and there is
    // nothing to undo.
    void columnCommandsThatDoNothing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("result");
        // The last value is what the scripted dialog returns. Literals are enough for the command
        // column because QTestData turns them into QString.
        QTest::newRow("insert cancelled") << "insert" << 2 << 1 << int(QDialog::Rejected);
        QTest::newRow("insert none") << "insert" << 0 << 1 << int(QDialog::Accepted);
        QTest::newRow("delete cancelled") << "delete" << 2 << 1 << int(QDialog::Rejected);
        QTest::newRow("delete none") << "delete" << 0 << 1 << int(QDialog::Accepted);
        // The grid has five columns, so column 6 is the first position beyond the last.
        QTest::newRow("delete beyond") << "delete" << 2 << 6 << int(QDialog::Accepted);
    }
    void columnCommandsThatDoNothing() {
        QFETCH(QString, command);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, result);
        ListedFixture f;
        f.fillNumbered(5);
        f.form.show();
        if (command == QStringLiteral("insert")) {
            f.answer<TChenCotForm>(first, second, result);
            f.form.ChenBttnClick();
        } else {
            f.answer<TXoaCotForm>(first, second, result);
            f.form.XoaBttnClick();
        }
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20 3;30 4;40 5;50"));
        QVERIFY(!f.undobttn()->isEnabled());
        // An empty queue shows that the dialog was really opened and used the answer. Without this
        // check a command that did nothing at all would pass.
        QVERIFY(f.frame.scripted().dialogScripts.empty());
    }

    // After deleting the last column a raised count adds empty, numbered columns, and the
    // raise can be undone.
    void raiseAfterDeletingTheLastColumn() {
        ListedFixture f;
        f.fillNumbered(5);
        f.form.show();
        // Three columns from column 5 of five: only the last one exists, so four remain.
        f.answer<TXoaCotForm>(3, 5);
        f.form.XoaBttnClick();
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20 3;30 4;40"));
        f.FlistLength()->setValue(6);
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20 3;30 4;40 ; ;"));
        QCOMPARE(f.numbers(), QStringLiteral("0 1 2 3 4 5 6"));
        // Takes back the raise alone. The deletion before it stays, so the grid returns to four
        // columns and not to five.
        f.form.undobttnClick();
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20 3;30 4;40"));
    }

    // Asks for far more columns than fit. The count stops at 100000, so 99997 empty columns go in
    // after column 1; the old column 3 ends up as the last one and column 2 is empty.
    void insertNeverPassesTheLargestCount() {
        ListedFixture f;
        f.fillNumbered(3);
        f.answer<TChenCotForm>(2'000'000'000, 1);
        f.form.ChenBttnClick();
        QCOMPARE(f.FlistLength()->value(), 100000);
        QCOMPARE(f.FValue()->cell(100000, 1), QStringLiteral("3"));
        QCOMPARE(f.FValue()->cell(2, 1), QString());
    }

    // Copies two columns starting at column 2. An amount of 0 or a cancelled dialog leaves the
    // clipboard as it was, and copying does not change the grid in any of the cases.
    void copyColumns() {
        ListedFixture f;
        f.fillNumbered(3);
        f.answer<TCopyColumn>(2, 2);
        f.form.SaoCotBttnClick();
        // The program's own text form has tabs between cells, and a carriage return with a space
        // between the two rows.
        QCOMPARE(clipboardText(), QStringLiteral("2\t3\r 20\t30"));
        setClipboardText(QStringLiteral("kept"));
        f.answer<TCopyColumn>(0, 2);
        f.form.SaoCotBttnClick();
        QCOMPARE(clipboardText(), QStringLiteral("kept"));
        f.answer<TCopyColumn>(2, 1, QDialog::Rejected);
        f.form.SaoCotBttnClick();
        QCOMPARE(clipboardText(), QStringLiteral("kept"));
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20 3;30"));
    }

    void copyAllByButtonAndByLabel() {
        ListedFixture f;
        f.fillNumbered(3);
        f.form.show();
        QTest::mouseClick(part<QToolButton>(f.form, "Copybttn"), Qt::LeftButton);
        QCOMPARE(clipboardText(), QStringLiteral("1\t2\t3\r 10\t20\t30"));
        // Emptied in between, so that the second match can only come from the click on the label.
        setClipboardText(QString());
        QTest::mouseClick(part<ClickableLabel>(f.form, "copylabel"), Qt::LeftButton);
        QCOMPARE(clipboardText(), QStringLiteral("1\t2\t3\r 10\t20\t30"));
    }

    // The program's own form goes back in as it came out.
    void copyAllThenPasteRoundTrip() {
        ListedFixture f;
        f.fillNumbered(3);
        f.form.CopybttnClick();
        // Shrinks the grid to one column, so pasting three needs the question answered with Yes.
        // The space after the carriage return must be skipped on reading, or the first value would
        // not come back as "10".
        f.fillNumbered(1);
        f.FValue()->selectCell(1, 1);
        f.frame.scripted().confirmAnswers = {YesNoCancel::Yes};
        f.form.PastebttnClick();
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20 3;30"));
    }

    // The question is a confirmation with three answers: only Yes grows the grid, No and
    // Cancel paste what fits.
    void pasteWithTheQuestion_data() {
        // The sheet has four columns and the grid two. Growing gives four columns, otherwise only
        // the first two are written and the rest is dropped.
        QTest::addColumn<YesNoCancel>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("yes grows") << YesNoCancel::Yes << QStringLiteral("a;e b;f c;g d;h");
        QTest::newRow("no stays") << YesNoCancel::No << QStringLiteral("a;e b;f");
        QTest::newRow("cancel stays") << YesNoCancel::Cancel << QStringLiteral("a;e b;f");
    }
    void pasteWithTheQuestion() {
        QFETCH(YesNoCancel, answer);
        QFETCH(QString, expected);
        ListedFixture f;
        f.fillNumbered(2);
        f.form.show();
        f.FValue()->selectCell(1, 1);
        setClipboardText(kSheet);
        f.frame.scripted().confirmAnswers = {answer};
        QTest::mouseClick(part<QToolButton>(f.form, "Pastebttn"), Qt::LeftButton);
        // Exactly one question is asked, with the Vietnamese wording. The answer was queued before
        // the click because the question comes up during the paste.
        QCOMPARE(f.frame.scripted().confirmations,
                 std::vector<QString>{QStringLiteral("Tăng số cột để nạp dữ liệu?")});
        QVERIFY(f.frame.scripted().warnings.empty());
        QCOMPARE(f.grid(), expected);
        QCOMPARE(f.FlistLength()->value(), f.FValue()->ColCount() - 1);
        // One undo restores the old contents and, where the grid has grown, the old number of
        // columns as well.
        f.form.undobttnClick();
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20"));
    }

    // Starting in the second row, the first line of the sheet fills that row and the second line
    // has no row left. Columns beyond the second are dropped without a question.
    void pasteIntoTheValueRowAsksNothing() {
        ListedFixture f;
        f.fillNumbered(2);
        f.FValue()->selectCell(1, 2);
        setClipboardText(kSheet);
        QTest::mouseClick(part<ClickableLabel>(f.form, "PasteLabel"), Qt::LeftButton);
        QVERIFY(f.frame.scripted().confirmations.empty());
        QVERIFY(f.frame.scripted().warnings.empty());
        QCOMPARE(f.grid(), QStringLiteral("1;a 2;b"));
    }

    // The second line has no break after it and must still be read in full, up to the "3". Three
    // columns into one need growth, hence the queued Yes.
    void pasteOfTheLastLineWithoutLineBreak() {
        ListedFixture f;
        f.fillNumbered(1);
        f.FValue()->selectCell(1, 1);
        setClipboardText(QStringLiteral("0\t5\t9\r\n1\t2\t3"));
        f.frame.scripted().confirmAnswers = {YesNoCancel::Yes};
        f.form.PastebttnClick();
        QCOMPARE(f.grid(), QStringLiteral("0;1 5;2 9;3"));
    }

    // A pasted range is taken from the top left of the selection.
    void pasteAtTheSelectedRange() {
        ListedFixture f;
        f.fillNumbered(4);
        auto* view = f.FValue();
        // The model counts rows and columns from 0, so this range is columns 3 and 4 over both
        // rows. select() does not move the current cell, so the start has to come from the
        // selection.
        view->selectionModel()->select(
            QItemSelection(view->model()->index(0, 2), view->model()->index(1, 3)),
            QItemSelectionModel::ClearAndSelect);
        setClipboardText(QStringLiteral("7\t8\r 70\t80"));
        f.form.PastebttnClick();
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20 7;70 8;80"));
    }

    // A clipboard without text empties the selected cell, and undo brings it back.
    void pasteOfNothing() {
        ListedFixture f;
        f.fillNumbered(2);
        // The second cell of column 2, holding 20. After the paste the column reads "2;", with its
        // first cell untouched.
        f.FValue()->selectCell(2, 2);
        QGuiApplication::clipboard()->clear();
        f.form.PastebttnClick();
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;"));
        f.form.undobttnClick();
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20"));
    }

    // Each list gives the title, the amount label, the column label and the two buttons, in the
    // order the test reads them. The copy dialog shows "OK" and "Cancel" in both languages.
    void columnDialogCaptions_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("insert");
        QTest::addColumn<QStringList>("remove");
        QTest::addColumn<QStringList>("copy");
        QTest::newRow("Vietnamese")
            << QStringLiteral("Vietnamese")
            << QStringList{QStringLiteral("TAVO - Chèn cột"), QStringLiteral("Số cột cần chèn"),
                           QStringLiteral("Chèn vào sau cột số"), QStringLiteral("Thực hiện"),
                           QStringLiteral("Thôi bỏ")}
            << QStringList{QStringLiteral("TAVO - Xoá cột"), QStringLiteral("Số cột cần xoá:"),
                           QStringLiteral("Xoá từ cột:"), QStringLiteral("Tiếp tục"),
                           QStringLiteral("Thôi bỏ")}
            << QStringList{QStringLiteral("TAVO - Sao cột"), QStringLiteral("Số cột cần sao"),
                           QStringLiteral("Sao từ cột"), QStringLiteral("OK"),
                           QStringLiteral("Cancel")};
        QTest::newRow("English") << QStringLiteral("English")
                                 << QStringList{QStringLiteral("TAVO - insert column"),
                                                QStringLiteral("Amount to insert"),
                                                QStringLiteral("Insert after"),
                                                QStringLiteral("Proceed"), QStringLiteral("Cancel")}
                                 << QStringList{QStringLiteral("TAVO - Delete column"),
                                                QStringLiteral("Amount:"),
                                                QStringLiteral("Delete from:"),
                                                QStringLiteral("Proceed"), QStringLiteral("Cancel")}
                                 << QStringList{QStringLiteral("TAVO - Copy columns"),
                                                QStringLiteral("Amount to copy"),
                                                QStringLiteral("Copy from column"),
                                                QStringLiteral("OK"), QStringLiteral("Cancel")};
    }
    void columnDialogCaptions() {
        QFETCH(QString, language);
        QFETCH(QStringList, insert);
        QFETCH(QStringList, remove);
        QFETCH(QStringList, copy);
        ListedFixture f;
        // Switched after the form exists but before the dialogs are shown, so the captions have to
        // follow the language in force at showing.
        f.frame.switchLanguage(language.toStdString());
        TChenCotForm& chen = *part<TChenCotForm>(f.form, "TChenCotForm");
        TXoaCotForm& xoa = *part<TXoaCotForm>(f.form, "TXoaCotForm");
        TCopyColumn& sao = *part<TCopyColumn>(f.form, "TCopyColumn");
        chen.show();
        xoa.show();
        sao.show();
        // The extra parentheses keep the commas in the braces from being read as macro arguments.
        // Object names differ in case: this dialog has OKbttn, the other two OKBttn.
        QCOMPARE((QStringList{chen.windowTitle(), part<QLabel>(chen, "Socotchen")->text(),
                              part<QLabel>(chen, "ChenVaoSau")->text(),
                              part<QPushButton>(chen, "OKbttn")->text(),
                              part<QPushButton>(chen, "CancelBttn")->text()}),
                 insert);
        QCOMPARE((QStringList{xoa.windowTitle(), part<QLabel>(xoa, "SoCotXoa")->text(),
                              part<QLabel>(xoa, "FromColumn")->text(),
                              part<QPushButton>(xoa, "OKBttn")->text(),
                              part<QPushButton>(xoa, "CancelBttn")->text()}),
                 remove);
        QCOMPARE((QStringList{sao.windowTitle(), part<QLabel>(sao, "SoCotCanSaoLabel")->text(),
                              part<QLabel>(sao, "SaoTuCotLabel")->text(),
                              part<QPushButton>(sao, "OKBttn")->text(),
                              part<QPushButton>(sao, "CancelBttn")->text()}),
                 copy);
    }

    // Checks minimum, maximum and starting value of each spin box, then that the two buttons end
    // the dialog with the matching result.
    void columnDialogRangesAndButtons() {
        ListedFixture f;
        const TChenCotForm& chen = *part<TChenCotForm>(f.form, "TChenCotForm");
        const TXoaCotForm& xoa = *part<TXoaCotForm>(f.form, "TXoaCotForm");
        const TCopyColumn& sao = *part<TCopyColumn>(f.form, "TCopyColumn");
        const auto range = [](const QSpinBox* s) {
            return QList<int>{s->minimum(), s->maximum(), s->value()};
        };
        const int unbounded = std::numeric_limits<int>::max();
        // The insert position may be 0, meaning before the first column, while delete and copy
        // start at column 1. The insert and delete amounts have no upper limit of their own here,
        // so the commands have to cut them to what the grid allows.
        QCOMPARE(range(part<QSpinBox>(chen, "SoCotCanChen")), (QList<int>{0, unbounded, 0}));
        QCOMPARE(range(part<QSpinBox>(chen, "ChenVaoSauCot")), (QList<int>{0, unbounded, 0}));
        QCOMPARE(range(part<QSpinBox>(xoa, "SoCotCanXoa")), (QList<int>{0, unbounded, 0}));
        QCOMPARE(range(part<QSpinBox>(xoa, "XoaTuCot")), (QList<int>{1, 10000, 1}));
        QCOMPARE(range(part<QSpinBox>(sao, "SoCotCanSao")), (QList<int>{0, 10000, 0}));
        QCOMPARE(range(part<QSpinBox>(sao, "SaoTuCot")), (QList<int>{1, 10000, 1}));

        auto& insert = *part<TChenCotForm>(f.form, "TChenCotForm");
        // Shown with show() and not exec(), so the test keeps control and can click the buttons
        // itself. The second showing ends with the other result, replacing the first.
        insert.show();
        QTest::mouseClick(part<QPushButton>(insert, "OKbttn"), Qt::LeftButton);
        QCOMPARE(insert.result(), int(QDialog::Accepted));
        insert.show();
        QTest::mouseClick(part<QPushButton>(insert, "CancelBttn"), Qt::LeftButton);
        QCOMPARE(insert.result(), int(QDialog::Rejected));
    }

    // The column dialogs keep their values from one use to the next.
    void columnDialogsKeepTheirValues() {
        ListedFixture f;
        f.fillNumbered(3);
        f.answer<TChenCotForm>(2, 3);
        f.form.ChenBttnClick();
        // The spin box cannot hold -1, so this value would remain only if the script below never
        // ran.
        int seen = -1;
        // Reads the box while the dialog is open, before rejecting it. The cast to a reference
        // throws if another dialog was opened. The lambda writes to a local, which is fine as it
        // runs within the command call below.
        f.frame.scripted().dialogScripts.push_back([&](QDialog& d) {
            seen = part<QSpinBox>(dynamic_cast<TChenCotForm&>(d), "ChenVaoSauCot")->value();
            return int(QDialog::Rejected);
        });
        f.form.ChenBttnClick();
        QCOMPARE(seen, 3);
        // The amount is still 2 after the second use was cancelled, so cancelling does not reset
        // it.
        QCOMPARE(
            part<QSpinBox>(*part<TChenCotForm>(f.form, "TChenCotForm"), "SoCotCanChen")->value(),
            2);
    }
};

// Gives the caller ownership of the suite under its base type. The class is defined only in this
// source file, which is also why its moc output is included after it.
std::unique_ptr<QObject> makeListedCommandsTest() {
    return std::make_unique<ListedCommandsTest>();
}

#include "tst_listed_commands.moc"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "editors/clickable_label.h"
#include "tests/editors/listed_fixture.h"
#include "tests/editors/suites.h"

namespace {

QStringList captions(const TListFunctionForm& f) {
    return {f.windowTitle(),
            part<QLabel>(f, "TenLabel")->text(),
            part<QLabel>(f, "TenBienLabel")->text(),
            part<QLabel>(f, "STTLabel")->text(),
            part<QLabel>(f, "GiaTriLabel")->text(),
            part<QPushButton>(f, "SaoCotBttn")->text(),
            part<QPushButton>(f, "XoaBttn")->text(),
            part<QPushButton>(f, "ChenBttn")->text(),
            part<QGroupBox>(f, "GroupBox2")->title(),
            part<QCheckBox>(f, "TruocKB")->text(),
            part<QCheckBox>(f, "TrongKB")->text(),
            part<QCheckBox>(f, "SauKB")->text(),
            part<ClickableLabel>(f, "PasteLabel")->text(),
            part<ClickableLabel>(f, "copylabel")->text(),
            part<QLabel>(f, "Label4")->text(),
            part<QLabel>(f, "Label6")->text(),
            part<QPushButton>(f, "Button1")->text()};
}

}  // namespace

class ListedEditorTest : public QObject {
    Q_OBJECT
  private slots:
    void newDialog() {
        ListedFixture f;
        const TListFunctionForm& form = f.form;
        QCOMPARE(f.FValue()->cell(0, 0), QStringLiteral("0"));
        QCOMPARE(f.FValue()->cell(1, 0), QStringLiteral("1"));
        QCOMPARE(f.FValue()->cell(0, 1), QStringLiteral("Thời gian"));
        QCOMPARE(f.FValue()->cell(0, 2), QString());
        QCOMPARE(f.FValue()->ColCount(), 2);
        QCOMPARE(f.FlistLength()->value(), 1);
        QCOMPARE(f.FlistLength()->minimum(), 1);
        QCOMPARE(f.FlistLength()->maximum(), 100000);
        QVERIFY(!f.undobttn()->isEnabled());
        QVERIFY(!form.undo0);
        QVERIFY(!form.NOundo);
        QCOMPARE(form.font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(form.font().pixelSize(), 16);
        QVERIFY(!part<QToolButton>(form, "Pastebttn")->icon().isNull());
        QVERIFY(!part<QToolButton>(form, "Copybttn")->icon().isNull());
    }

    void captionsByLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Vietnamese")
            << QStringLiteral("Vietnamese")
            << QStringList{QStringLiteral("Thông tin về yếu tố liệt kê"),
                           QStringLiteral("Tên yếu tố:"),
                           QStringLiteral("Tên biến liệt kê:"),
                           QStringLiteral("Số thứ tự"),
                           QStringLiteral("Giá trị của biến liệt kê:"),
                           QStringLiteral("Sao cột"),
                           QStringLiteral("Xóa cột"),
                           QStringLiteral("Chèn cột"),
                           QStringLiteral("Tính cho các thời điểm không khai báo"),
                           QStringLiteral("Trước khoảng thời gian khai báo"),
                           QStringLiteral("Trong khoảng thời gian khai báo"),
                           QStringLiteral("Sau khoảng thời gian khai báo"),
                           QStringLiteral("Lấy từ bảng trung chuyển"),
                           QStringLiteral("Sao hết ra bảng trung chuyển"),
                           QStringLiteral("Số giá trị liệt kê:"),
                           QStringLiteral("Tác động lên các yếu tố:"),
                           QStringLiteral("Đóng lại")};
        QTest::newRow("English") << QStringLiteral("English")
                                 << QStringList{
                                        QStringLiteral("Information on listed element"),
                                        QStringLiteral("Element:"),
                                        QStringLiteral("Variable:"),
                                        QStringLiteral("Order"),
                                        QStringLiteral("Value of listed variable:"),
                                        QStringLiteral("Copy"),
                                        QStringLiteral("Delete"),
                                        QStringLiteral("Insert"),
                                        QStringLiteral("Calculation for the time not listed"),
                                        QStringLiteral("Before listed time period"),
                                        QStringLiteral("In the listed time period"),
                                        QStringLiteral("After listed time period"),
                                        QStringLiteral("Paste from the clipboard"),
                                        QStringLiteral("Copy to the clipboard"),
                                        QStringLiteral("Number of values:"),
                                        QStringLiteral("Influencing on the elements:"),
                                        QStringLiteral("Close")};
    }
    // "Khôi phục" and the time row's label keep their wording in both languages.
    void captionsByLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        ListedFixture f;
        f.frame.switchLanguage(language.toStdString());
        f.form.show();
        QCOMPARE(captions(f.form), expected);
        QCOMPARE(f.undobttn()->text(), QStringLiteral("Khôi phục"));
        QCOMPARE(f.FValue()->cell(0, 1), QStringLiteral("Thời gian"));
        QCOMPARE(f.form.focusWidget(), part<QLineEdit>(f.form, "TenYeuTo"));
    }

    void variableNameLabelsTheValueRow() {
        ListedFixture f;
        part<QLineEdit>(f.form, "TenBien")->setText(QStringLiteral("temp"));
        QCOMPARE(f.FValue()->cell(0, 2), QStringLiteral("temp"));
        QCOMPARE(f.FValue()->model()->headerData(1, Qt::Vertical).toString(),
                 QStringLiteral("temp"));
        part<QLineEdit>(f.form, "TenBien")->setText(QStringLiteral("t2"));
        QCOMPARE(f.FValue()->cell(0, 2), QStringLiteral("t2"));
    }

    void fillShowsThePointsInTheUsersFormat() {
        ListedFixture f;
        f.frame.session().decimalSeparator = ",";
        QVERIFY(f.form.fill({QStringLiteral("7"),
                             QStringLiteral("Temperature"),
                             QStringLiteral("temp"),
                             QStringLiteral("+-+"),
                             {{0, 2.5}, {1.5, -3}},
                             {QStringLiteral("g[Growth]")}}));
        QCOMPARE(f.grid(), QStringLiteral("0;1,5 2,5;-3"));
        QCOMPARE(f.numbers(), QStringLiteral("0 1 2"));
        QCOMPARE(f.FlistLength()->value(), 2);
        QCOMPARE(f.FValue()->cell(0, 2), QStringLiteral("temp"));
        QCOMPARE(part<QLineEdit>(f.form, "STT")->text(), QStringLiteral("7"));
        QCOMPARE(part<QListWidget>(f.form, "TacDongLen")->item(0)->text(),
                 QStringLiteral("g[Growth]"));
        QCOMPARE(f.switches(), QStringLiteral("+-+"));

        const ListedElementFields back = f.form.readBack();
        QCOMPARE(back.name, QStringLiteral("Temperature"));
        QCOMPARE(back.varName, QStringLiteral("temp"));
        QCOMPARE(back.LFCalc, QStringLiteral("+-+"));
        QVERIFY(back.points == (ListedPoints{{0, 2.5}, {1.5, -3}}));
    }

    void readBackLeavesOutColumnsThatDoNotRead() {
        ListedFixture f;
        f.fillNumbered(3);
        auto& model = f.FValue()->grid();
        model.setData(model.index(0, 1), QStringLiteral("x"), Qt::EditRole);
        model.setData(model.index(0, 2), QStringLiteral("5"), Qt::EditRole);
        QVERIFY(f.form.readBack().points == (ListedPoints{{1, 5}, {10, 30}}));
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(0, c), QStringLiteral("?"), Qt::EditRole);
        QVERIFY(f.form.readBack().points == (ListedPoints{{0}, {0}}));
    }

    // Five points with +++ show three ticks, also right after a single point was shown;
    // a single point always shows none.
    void onePointRuleWhenFilled() {
        ListedFixture f;
        f.fillNumbered(1, QStringLiteral("+++"));
        QCOMPARE(f.switches(), QStringLiteral("---"));
        f.fillNumbered(5, QStringLiteral("+++"));
        QCOMPARE(f.switches(), QStringLiteral("+++"));
        QCOMPARE(f.form.readBack().LFCalc, QStringLiteral("+++"));
        f.fillNumbered(1, QStringLiteral("+++"));
        QCOMPARE(f.switches(), QStringLiteral("---"));
    }

    void countOfOneUnticksAndKeepsTheSwitchesOff() {
        ListedFixture f;
        f.fillNumbered(3, QStringLiteral("+++"));
        f.form.show();
        f.FlistLength()->setValue(1);
        QCOMPARE(f.switches(), QStringLiteral("---"));
        for (QCheckBox* box :
             {part<QCheckBox>(f.form, "TruocKB"), part<QCheckBox>(f.form, "TrongKB"),
              part<QCheckBox>(f.form, "SauKB")}) {
            clickBox(box);
            QVERIFY(!box->isChecked());
        }
        f.FlistLength()->setValue(2);
        clickBox(part<QCheckBox>(f.form, "TrongKB"));
        QCOMPARE(f.switches(), QStringLiteral("-+-"));
    }

    void tooManyPointsIsADataError_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("Vietnamese")
            << QStringLiteral("Vietnamese") << QStringLiteral("Lỗi dữ liệu!");
        QTest::newRow("English") << QStringLiteral("English") << QStringLiteral("Data error!");
    }
    // The dialog is left as it was and the program goes on.
    void tooManyPointsIsADataError() {
        QFETCH(QString, language);
        QFETCH(QString, message);
        ListedFixture f(language.toStdString());
        f.fillNumbered(2);
        ListedPoints many;
        many.times.assign(100001, 1.0);
        many.values.assign(100001, 2.0);
        QVERIFY(!f.form.fill({QStringLiteral("9"),
                              QStringLiteral("Big"),
                              QStringLiteral("big"),
                              QStringLiteral("+++"),
                              many,
                              {}}));
        QCOMPARE(f.frame.scripted().messages, std::vector<QString>{message});
        QCOMPARE(part<QLineEdit>(f.form, "TenYeuTo")->text(), QStringLiteral("Temperature"));
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20"));
    }

    void theLargestCountFills() {
        ListedFixture f;
        ListedPoints many;
        for (int i = 0; i < 100000; ++i) {
            many.times.push_back(i);
            many.values.push_back(-i);
        }
        QVERIFY(f.form.fill({{}, {}, {}, QStringLiteral("+++"), many, {}}));
        QCOMPARE(f.FlistLength()->value(), 100000);
        QCOMPARE(f.FValue()->cell(100000, 1), QStringLiteral("99999"));
        QVERIFY(f.form.readBack().points == many);
    }

    // Lowering the count and raising it again gives empty columns; undo right after the
    // lowering brings the points back.
    void countChangesResizeTheGrid() {
        ListedFixture f;
        f.fillNumbered(5);
        f.form.show();
        f.FlistLength()->setValue(2);
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20"));
        QVERIFY(f.undobttn()->isEnabled());
        QTest::mouseClick(f.undobttn(), Qt::LeftButton);
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20 3;30 4;40 5;50"));
        QCOMPARE(f.FlistLength()->value(), 5);
        QVERIFY(!f.undobttn()->isEnabled());
        f.FlistLength()->setValue(2);
        f.FlistLength()->setValue(5);
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20 ; ; ;"));
        QCOMPARE(f.numbers(), QStringLiteral("0 1 2 3 4 5"));
    }

    // A typed key is undone by "Khôi phục"; a second undo is not possible.
    void typingIsUndone() {
        ListedFixture f;
        f.fillNumbered(2);
        f.form.show();
        f.FValue()->setFocus();
        f.FValue()->selectCell(2, 1);
        QTest::keyClick(f.FValue(), Qt::Key_7);
        QCOMPARE(f.FValue()->cell(2, 1), QStringLiteral("7"));
        QVERIFY(f.undobttn()->isEnabled());
        QTest::mouseClick(f.undobttn(), Qt::LeftButton);
        QCOMPARE(f.FValue()->cell(2, 1), QStringLiteral("2"));
        QVERIFY(!f.undobttn()->isEnabled());
        f.form.undobttnClick();
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20"));

        // Backspace in the cell being typed into is a keystroke like the others.
        f.FValue()->setFocus();
        f.FValue()->selectCell(1, 2);
        QTest::keyClicks(f.FValue(), QStringLiteral("5"));
        QLineEdit* editor = nullptr;
        for (auto* open : f.FValue()->viewport()->findChildren<QLineEdit*>())
            if (open->isVisible()) editor = open;
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(f.FValue()->cell(1, 2), QString());
        f.form.undobttnClick();
        QCOMPARE(f.FValue()->cell(1, 2), QStringLiteral("5"));
    }

    // Enter after typing a count sets the count and leaves the dialog open.
    void enterInTheCountKeepsTheDialogOpen() {
        ListedFixture f;
        f.fillNumbered(2);
        f.form.show();
        f.FlistLength()->setFocus();
        f.FlistLength()->selectAll();
        QTest::keyClicks(f.FlistLength(), QStringLiteral("4"));
        QCOMPARE(f.FlistLength()->value(), 2);
        QTest::keyClick(f.FlistLength(), Qt::Key_Return);
        QCOMPARE(f.FlistLength()->value(), 4);
        QCOMPARE(f.grid(), QStringLiteral("1;10 2;20 ; ;"));
        QVERIFY(f.form.isVisible());
    }

    // A snapshot from before the dialog was shown is never offered.
    void showingForgetsTheSnapshot() {
        ListedFixture f;
        f.fillNumbered(3);
        f.FlistLength()->setValue(1);
        QVERIFY(f.form.undo0);
        f.form.show();
        QVERIFY(!f.form.undo0);
        QVERIFY(!f.undobttn()->isEnabled());
    }
};

std::unique_ptr<QObject> makeListedEditorTest() {
    return std::make_unique<ListedEditorTest>();
}

#include "tst_listed_editor.moc"

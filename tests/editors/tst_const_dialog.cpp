#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editors/tconstform.h"
#include "tests/editors/editors_fixture.h"
#include "tests/editors/suites.h"

using tavo::editors::ConstElementFields;
using tavo::editors::TConstForm;

namespace {

QStringList captions(const TConstForm& f) {
    return {f.windowTitle(),
            part<QLabel>(f, "TenYTLabel")->text(),
            part<QLabel>(f, "TenHLabel")->text(),
            part<QLabel>(f, "GiaTriLabel")->text(),
            part<QLabel>(f, "STTLabel")->text(),
            part<QLabel>(f, "TacDongLenLabel")->text(),
            part<QPushButton>(f, "CloseButton")->text()};
}

}  // namespace

class ConstDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void captionsByLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Vietnamese") << QStringLiteral("Vietnamese")
                                    << QStringList{QStringLiteral("Thông tin về yếu tố không đổi"),
                                                   QStringLiteral("Tên yếu tố:"),
                                                   QStringLiteral("Tên hằng:"),
                                                   QStringLiteral("Giá trị:"),
                                                   QStringLiteral("Số thứ tự:"),
                                                   QStringLiteral("Tác động lên các yếu tố:"),
                                                   QStringLiteral("Đóng lại")};
        QTest::newRow("English") << QStringLiteral("English")
                                 << QStringList{QStringLiteral("Information of constant element"),
                                                QStringLiteral("Element:"),
                                                QStringLiteral("Variable:"),
                                                QStringLiteral("Value:"),
                                                QStringLiteral("Order:"),
                                                QStringLiteral("Influencing on:"),
                                                QStringLiteral("Close")};
        QTest::newRow("anything else")
            << QStringLiteral("Français")
            << QStringList{QStringLiteral("Information of constant element"),
                           QStringLiteral("Element:"),
                           QStringLiteral("Variable:"),
                           QStringLiteral("Value:"),
                           QStringLiteral("Order:"),
                           QStringLiteral("Influencing on:"),
                           QStringLiteral("Close")};
    }

    // A switch while the dialog is closed shows at the next showing; the boxes keep what
    // the exchange put there.
    void captionsByLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        EditorsFrame frame;
        TConstForm form(frame);
        form.fill({QStringLiteral("2"),
                   QStringLiteral("Rate"),
                   QStringLiteral("r"),
                   QStringLiteral("0,3"),
                   {QStringLiteral("g[Growth]")}});
        form.show();
        form.hide();
        frame.switchLanguage(language.toStdString());
        form.show();
        QCOMPARE(captions(form), expected);
        QCOMPARE(part<QLineEdit>(form, "TenHang")->text(), QStringLiteral("r"));
        QCOMPARE(form.focusWidget(), part<QLineEdit>(form, "TenYeuTo"));
    }

    void fillAndReadBack() {
        EditorsFrame frame;
        TConstForm form(frame);
        form.fill({QStringLiteral("2"),
                   QStringLiteral("Growth Rate"),
                   QStringLiteral("Growth Rate"),
                   QStringLiteral("0,3"),
                   {QStringLiteral("g[Growth]"), QStringLiteral("p[Pop]")}});
        QCOMPARE(part<QLineEdit>(form, "sothutu")->text(), QStringLiteral("2"));
        QCOMPARE(part<QLineEdit>(form, "Value")->text(), QStringLiteral("0,3"));
        QCOMPARE(part<QListWidget>(form, "TacDongLen")->count(), 2);
        part<QLineEdit>(form, "Value")->setText(QStringLiteral(" 1e3 "));
        part<QLineEdit>(form, "sothutu")->setText(QStringLiteral("99"));
        const ConstElementFields back = form.readBack();
        QCOMPARE(back.name, QStringLiteral("Growth Rate"));
        QCOMPARE(back.varName, QStringLiteral("Growth Rate"));
        QCOMPARE(back.value, QStringLiteral(" 1e3 "));
        form.fill({QStringLiteral("0"), {}, {}, {}, {}});
        QCOMPARE(part<QListWidget>(form, "TacDongLen")->count(), 0);
    }

    void canvasFontOnShow() {
        EditorsFrame frame;
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(22);
        frame.setCanvasFont(font, Qt::blue);
        TConstForm form(frame);
        form.show();
        QCOMPARE(part<QLineEdit>(form, "TenYeuTo")->font().pixelSize(), 22);
        QCOMPARE(part<QLabel>(form, "TacDongLenLabel")->font().pixelSize(), 22);
        QCOMPARE(part<QLineEdit>(form, "Value")->palette().color(QPalette::Text), QColor(Qt::blue));
    }
};

std::unique_ptr<QObject> makeConstDialogTest() {
    return std::make_unique<ConstDialogTest>();
}

#include "tst_const_dialog.moc"

// Printing a text model: readable type on as many pages as the text needs, titled with
// the window's file.
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "tests/support/test_files.h"
#include "tests/textmodel/editor_fixture.h"
#include "tests/textmodel/suites.h"

namespace {

// The page content streams of a PDF that Qt wrote, unpacked.
QList<QByteArray> contentStreams(const QByteArray& pdf) {
    QList<QByteArray> streams;
    qsizetype from = 0;
    while (true) {
        const qsizetype begin = pdf.indexOf("stream\n", from);
        if (begin < 0) break;
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0) break;
        QByteArray packed = pdf.mid(begin + 7, end - begin - 7);
        // qUncompress wants the unpacked size in front; a generous guess will do.
        QByteArray sized(4, '\0');
        qToBigEndian<quint32>(1u << 24, sized.data());
        const QByteArray unpacked = qUncompress(sized + packed);
        if (unpacked.contains(" Tf")) streams << unpacked;
        from = end + 9;
    }
    return streams;
}

// The size in points of the first text of a page: the font size of its Tf operator
// times the page's scale from device units to points.
double firstTextSize(const QByteArray& content) {
    static const QRegularExpression scale(
        QStringLiteral("([0-9.]+) 0 0 -?[0-9.]+ [-0-9.]+ [-0-9.]+ cm"));
    static const QRegularExpression font(QStringLiteral("/F\\d+ ([0-9.]+) Tf"));
    const QString text = QString::fromLatin1(content);
    const auto scaleMatch = scale.match(text);
    const auto fontMatch = font.match(text);
    if (!scaleMatch.hasMatch() || !fontMatch.hasMatch()) return 0;
    return scaleMatch.captured(1).toDouble() * fontMatch.captured(1).toDouble();
}

}  // namespace

class EditorPrintingTest : public QObject {
    Q_OBJECT
  private slots:
    void printsTheTextAtItsPointSizeOnPages() {
        QTemporaryDir dir;
        EditorFixture f;
        QString text;
        for (int i = 0; i < 150; ++i)
            text += QStringLiteral("pop%1 = pop%1 + r*pop%1*(1-pop%1/kcap)\n").arg(i);
        f.type(text);
        f.form->PathName = QStringLiteral("/models/logistic.ptm");
        QPrinter& printer = f.frame.printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdfPath = dir.filePath(QStringLiteral("printed.pdf"));
        printer.setOutputFileName(pdfPath);
        f.frame.scripted().printAnswers.push_back(true);

        f.form->Print1Click();

        const QByteArray pdf = readFile(pdfPath);
        QVERIFY(!pdf.isEmpty());
        // The window's 16-pixel type is 12 points on paper.
        const QList<QByteArray> pages = contentStreams(pdf);
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        QVERIFY(qAbs(firstTextSize(pages.front()) - 12.0) < 0.5);
        // The document title, in the UTF-16 text of the PDF's information.
        const QString title = QStringLiteral("/models/logistic.ptm");
        QByteArray utf16;
        for (QChar ch : title)
            utf16 += QByteArray(1, char(ch.unicode() >> 8)) + char(ch.unicode() & 0xFF);
        QVERIFY(pdf.contains("/Title (\xFE\xFF" + utf16));
    }

    void aCancelledPrintDialogPrintsNothing() {
        QTemporaryDir dir;
        EditorFixture f;
        f.type(QStringLiteral("a = 1"));
        QPrinter& printer = f.frame.printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("none.pdf")));
        f.form->Print1Click();
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.pdf"))));
    }
};

std::unique_ptr<QObject> makeEditorPrintingTest() {
    return std::make_unique<EditorPrintingTest>();
}

#include "tst_editor_printing.moc"

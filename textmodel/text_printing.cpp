#include "textmodel/text_printing.h"

#include <QFont>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <vector>

namespace tavo::textmodel {

namespace {

double screenDotsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

QFont inPoints(QFont font, double dotsPerInch) {
    if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / dotsPerInch);
    return font;
}

// Pasted rich text may carry sizes of its own, also in pixels.
void convertCharacterSizes(QTextDocument& document, double dotsPerInch) {
    struct Run {
        int position, length;
        QTextCharFormat format;
    };
    std::vector<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::FontPixelSize)) continue;
            const int pixels = format.intProperty(QTextFormat::FontPixelSize);
            format.clearProperty(QTextFormat::FontPixelSize);
            format.setFontPointSize(pixels * 72.0 / dotsPerInch);
            runs.push_back({fragment.position(), fragment.length(), format});
        }
    }
    QTextCursor cursor(&document);
    for (const Run& run : runs) {
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
}

}  // namespace

QTextDocument* printableCopy(const QTextDocument& text, const QFont& font) {
    const double dotsPerInch = screenDotsPerInch();
    QTextDocument* copy = text.clone();
    copy->setDefaultFont(inPoints(font, dotsPerInch));
    convertCharacterSizes(*copy, dotsPerInch);
    return copy;
}

void printText(const QTextDocument& text, const QFont& font, const QString& title,
               QPagedPaintDevice& device) {
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setDocName(title);
    if (auto* writer = dynamic_cast<QPdfWriter*>(&device)) writer->setTitle(title);
    const std::unique_ptr<QTextDocument> copy(printableCopy(text, font));
    // An unpaginated document is laid out on the device's pages with margins of 2 cm.
    copy->print(&device);
}

}  // namespace tavo::textmodel

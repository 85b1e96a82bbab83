#include "ui/window_printing.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

#include "ui/frame_printer.h"
#include "ui/prompts.h"
#include "ui/texts.h"

namespace tavo::ui {

namespace {

// Without a printer Qt falls back to writing a PDF file, but with no file named it has
// nowhere to write; a native printer without a name is no printer either.
bool hasNoPrinter(const QPrinter& printer) {
    return !printsToFile(printer) &&
           (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty());
}

void tellWhy(FramePrinter& frame, const QString& reason) {
    frame.prompts().messageWithDetail(frame.texts().printing.LoiIn, reason);
}

QString failureReason(const QPrinter& printer, const PrintTexts& texts) {
    if (hasNoPrinter(printer)) return texts.LoiInChuaCoMayIn;
    if (printsToFile(printer))
        return texts.LoiInKhongGhiDuocTep + QDir::toNativeSeparators(printer.outputFileName());
    return texts.LoiInMayInKhongNhan + printer.printerName();
}

}  // namespace

bool printsToFile(const QPrinter& printer) {
    return !printer.outputFileName().isEmpty();
}

bool startPrinting(FramePrinter& frame, AskFirst ask) {
    // Whatever an earlier print left behind must not hold this one.
    if (frame.printer().printerState() != QPrinter::Idle) frame.resetPrinter();
    if (ask == AskFirst::Always || printsToFile(frame.printer())) {
        if (!frame.prompts().printDialog(frame.printer())) return false;
    }
    const QPrinter& printer = frame.printer();
    if (hasNoPrinter(printer)) {
        tellWhy(frame, frame.texts().printing.LoiInChuaCoMayIn);
        return false;
    }
    const QString file = printer.outputFileName();
    return !printsToFile(printer) || !QFileInfo::exists(file) || frame.prompts().overwrite(file);
}

void printingFailed(FramePrinter& frame) {
    const QString reason = failureReason(frame.printer(), frame.texts().printing);
    frame.resetPrinter();
    tellWhy(frame, reason);
}

bool finishPrinting(FramePrinter& frame) {
    if (frame.printer().printerState() == QPrinter::Idle) return true;
    printingFailed(frame);
    return false;
}

bool printPicture(FramePrinter& frame, const QImage& picture, AskFirst ask) {
    if (picture.isNull() || !startPrinting(frame, ask)) return false;
    QPainter painter;
    if (!painter.begin(&frame.printer())) {
        printingFailed(frame);
        return false;
    }
    const QRect page = painter.viewport();
    QSize size = picture.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), size), picture);
    painter.end();
    return finishPrinting(frame);
}

std::unique_ptr<QPrinter> renewedPrinter(const QPrinter& old) {
    auto fresh = std::make_unique<QPrinter>();
    if (old.outputFormat() == QPrinter::PdfFormat)
        fresh->setOutputFormat(QPrinter::PdfFormat);
    else if (!old.printerName().isEmpty())
        fresh->setPrinterName(old.printerName());
    if (printsToFile(old)) fresh->setOutputFileName(old.outputFileName());
    fresh->setResolution(old.resolution());
    fresh->setPageLayout(old.pageLayout());
    fresh->setFullPage(old.fullPage());
    fresh->setCopyCount(old.copyCount());
    fresh->setCollateCopies(old.collateCopies());
    fresh->setColorMode(old.colorMode());
    fresh->setDuplex(old.duplex());
    fresh->setPageOrder(old.pageOrder());
    fresh->setPrintRange(old.printRange());
    fresh->setFromTo(old.fromPage(), old.toPage());
    fresh->setDocName(old.docName());
    fresh->setCreator(old.creator());
    return fresh;
}

}  // namespace tavo::ui

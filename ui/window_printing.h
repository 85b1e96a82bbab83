#pragma once
// The one road of every print: the main window's printer is made ready, the print is
// made, and a print that did not get through is reported with its reason. Qt's printer
// refuses every later print once a start has failed on it, so a failed printer is
// replaced by a fresh one with the same settings.
#include <QImage>
#include <memory>

class QPrinter;

namespace tavo::ui {

class FramePrinter;

enum class AskFirst {
    Always,             // the print dialog comes first every time
    WhenPrintingToFile  // only when the printer writes to a file: the user sees its name
};

// Shows the print dialog when `ask` says so or when the printer writes to a file, then asks
// before an existing file is replaced. True when printing may start; false when the user
// cancelled, or when no printer is set up, which the user is told.
bool startPrinting(FramePrinter& frame, AskFirst ask);

// After a print on the main window's printer: true when the printer took it; otherwise
// the user is told why and the main window gets a fresh printer.
bool finishPrinting(FramePrinter& frame);

// A print that could not start on the printer (its painter did not begin): the user is
// told why and the main window gets a fresh printer.
void printingFailed(FramePrinter& frame);

// The picture as large as the page allows without changing its proportions, at the
// page's top left, going through all of the above. True when it was printed.
bool printPicture(FramePrinter& frame, const QImage& picture, AskFirst ask);

// Whether the printer writes to a file rather than to a printer.
bool printsToFile(const QPrinter& printer);

// A new printer idle and ready, with the settings of `old`: printer or file, page, copies,
// colour, duplex, range, resolution and document name.
std::unique_ptr<QPrinter> renewedPrinter(const QPrinter& old);

}  // namespace tavo::ui

// tavo-run: runs a text model or a diagram without a window and writes the results table
// that the run command would show, and the graph of chosen series.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/diagram_input.h"
#include "cli/file_output.h"
#include "cli/options.h"
#include "engine/layout.h"
#include "engine/ptm_file.h"
#include "session/session_run.h"
#include "ui/file_bridge.h"
#include "workbook/workbook.h"

#ifdef TAVO_RUN_GRAPHS
#include <QGuiApplication>

#include "cli/graph_output.h"
#endif

namespace {

// Messages go to standard error, one per line.
class ConsoleHost : public tavo::SilentHost {
  public:
    void showMessage(const std::string& text) override { std::cerr << text << '\n'; }
};

// Loads and runs a text model; false when either failed (the message has been shown).
bool runTextModel(tavo::Session& session, const Options& options, const QByteArray& bytes) {
    const bool loaded =
        options.isPlainText()
            ? tavo::loadtextmodellines(
                  session, tavo::splitTextLines(std::string_view(
                               bytes.constData(), static_cast<std::size_t>(bytes.size()))))
            : tavo::loadtextmodel(session, tavo::ui::byteSpan(bytes));
    return loaded && tavo::tinhtoanmohinh(session);
}

// 0 when the graph was written, otherwise the exit status (the message has been shown).
int drawGraph(const tavo::Session& session, const Options& options) {
#ifdef TAVO_RUN_GRAPHS
    // Drawing needs a GUI application for its fonts; without a display it runs offscreen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries this program's messages only, not the toolkit's remarks on
    // its surroundings (a missing runtime folder and the like).
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) std::cerr << text.toStdString() << '\n';
    });
    int argc = 1;
    char name[] = "tavo-run";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    GraphRequest request;
    request.output = *options.graph;
    const std::vector<std::string> names =
        splitNames(options.series ? *options.series : *options.phase).value();
    if (options.series)
        request.series = names;
    else
        request.phase = std::pair{names.at(0), names.at(1)};
    if (options.size) request.size = parseSize(*options.size);
    switch (writeGraph(session, request)) {
        case GraphOutcome::Written:
            return 0;
        case GraphOutcome::Failed:
            return 1;
        case GraphOutcome::BadArguments:
            break;
    }
    return 2;
#else
    (void)session;
    (void)options;
    return 2;
#endif
}

bool writeResults(const tavo::Session& session, const Options& options) {
    if (!options.wantsTable()) return true;
    // The table and the CSV are written row by row from the model's values; only the
    // workbook is made from the whole table of texts.
    const tavo::ResultLayout layout(session.model, session.terms, session.decimalSeparator);
    const bool vietnamese = tavo::isVietnamese(session.language);
    if (options.table &&
        !writeStreamed(*options.table, vietnamese, [&](const tavo::ui::PieceSink& sink) {
            tavo::writeTableRows(layout, sink);
        }))
        return false;
    if (options.csv &&
        !writeStreamed(*options.csv, vietnamese,
                       [&](const tavo::ui::PieceSink& sink) { tavo::writeCsvRows(layout, sink); }))
        return false;
    if (options.xlsx) {
        const tavo::Table table = layout.table();
        const std::optional<tavo::Bytes> book =
            tavo::workbookBytes(table, session.decimalSeparator);
        if (!book ||
            !writeOutput(*options.xlsx, std::string(book->begin(), book->end()), vietnamese))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (asksForHelp(argc, argv)) {
        std::cout << helpText();
        return 0;
    }
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    ConsoleHost host;
    tavo::Session session;
    session.setLanguage(options->language);
    session.decimalSeparator = options->separator;
    session.host = &host;

    const std::optional<QByteArray> bytes =
        tavo::ui::readWholeFile(QString::fromLocal8Bit(options->model));
    if (!bytes) {
        host.showMessage(session.messages.KhongDocDuocTepMoHinh);
        return 1;
    }
    if (options->isDiagram()) {
        const DiagramOutcome outcome = runDiagramFile(session, *options, *bytes);
        if (outcome == DiagramOutcome::Failed) return 1;
        if (outcome == DiagramOutcome::Exported) return 0;
    } else if (!runTextModel(session, *options, *bytes)) {
        return 1;
    }
    if (!options->wantsResults()) return 0;
    // The graph first: a name that is not drawable is a bad argument, and nothing is written.
    if (options->graph) {
        const int drawn = drawGraph(session, *options);
        if (drawn != 0) return drawn;
    }
    return writeResults(session, *options) ? 0 : 1;
}

// tavo-run: runs a text model or a diagram without a window and writes the results table
// that the run command would show.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "diagram_input.h"
#include "file_bridge.h"
#include "file_output.h"
#include "layout.h"
#include "loader.h"
#include "options.h"
#include "ptm_file.h"
#include "run.h"
#include "workbook.h"

namespace {

// Messages go to standard error, one per line.
class ConsoleHost : public tavo::SilentHost {
  public:
    void showMessage(const std::string& text) override { std::cerr << text << '\n'; }
};

// Loads and runs a text model; false when either failed (the message has been shown).
bool runTextModel(tavo::Engine& engine, const Options& options, const QByteArray& bytes) {
    if (options.isPlainText()) {
        tavo::loadtextmodellines(
            engine, tavo::splitTextLines(std::string_view(bytes.constData(),
                                                          static_cast<std::size_t>(bytes.size()))));
    } else {
        tavo::loadtextmodel(engine, tavo::ui::byteSpan(bytes));
    }
    if (engine.flags.exitRUN) return false;
    tavo::tinhtoanmohinh(engine);
    return !engine.flags.exitRUN;
}

bool writeResults(const tavo::Engine& engine, const Options& options) {
    const tavo::Table table =
        tavo::ResultLayout(engine.model, engine.terms, engine.decimalSeparator).table();
    const bool vietnamese = tavo::isVietnamese(engine.language);
    if (options.table) {
        const tavo::Bytes tbl = tavo::writeTable(table);
        if (!writeOutput(*options.table, std::string(tbl.begin(), tbl.end()), vietnamese))
            return false;
    }
    if (options.csv && !writeOutput(*options.csv, tavo::tableToCsv(table), vietnamese))
        return false;
    if (options.xlsx) {
        const std::optional<tavo::Bytes> book = tavo::workbookBytes(table, engine.decimalSeparator);
        if (!book ||
            !writeOutput(*options.xlsx, std::string(book->begin(), book->end()), vietnamese))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    ConsoleHost host;
    tavo::Engine engine;
    engine.setLanguage(options->language);
    engine.decimalSeparator = options->separator;
    engine.host = &host;

    const std::optional<QByteArray> bytes =
        tavo::ui::readWholeFile(QString::fromLocal8Bit(options->model));
    if (!bytes) {
        host.showMessage(engine.messages.KhongDocDuocTepMoHinh);
        return 1;
    }
    if (options->isDiagram()) {
        const DiagramOutcome outcome = runDiagramFile(engine, *options, *bytes);
        if (outcome == DiagramOutcome::Failed) return 1;
        if (outcome == DiagramOutcome::Exported) return 0;
    } else if (!runTextModel(engine, *options, *bytes)) {
        return 1;
    }
    if (!options->wantsResults()) return 0;
    return writeResults(engine, *options) ? 0 : 1;
}

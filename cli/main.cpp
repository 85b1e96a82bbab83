// tavo-run: runs a text model without a window and writes the results table that the run
// command would show, and the graph of chosen series.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "file_bridge.h"
#include "file_output.h"
#include "layout.h"
#include "loader.h"
#include "ptm_file.h"
#include "run.h"
#include "text_utils.h"
#include "workbook.h"

#ifdef TAVO_RUN_GRAPHS
#include <QGuiApplication>

#include "graph_output.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: tavo-run MODEL [--table OUT.tbl] [--csv OUT.csv] [--xlsx OUT.xlsx] [--lang vi|en]\n"
    "                [--decimal-separator C]\n"
    "                [--graph OUT.png|OUT.bmp (--series A,B,... | --phase Y,X) [--size WxH]]\n";

struct Options {
    std::string model;
    std::optional<std::string> table;
    std::optional<std::string> csv;
    std::optional<std::string> xlsx;
    std::string language = "English";
    std::string separator = ".";
    std::optional<std::string> graph;
    std::optional<std::vector<std::string>> series;
    std::optional<std::vector<std::string>> phase;
    std::optional<std::string> size;
};

// Messages go to standard error, one per line.
class ConsoleHost : public tavo::SilentHost {
  public:
    void showMessage(const std::string& text) override { std::cerr << text << '\n'; }
};

bool isOneCharacter(const std::string& text) {
    return !text.empty() && tavo::sanitizeUtf8(text) == text && tavo::utf16Length(text) == 1 &&
           text.find_first_of("0123456789+-eE") == std::string::npos;
}

// The comma-separated names of --series and --phase; nothing when one is empty.
std::optional<std::vector<std::string>> splitNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (std::size_t comma = text.find(',');; comma = text.find(',', start)) {
        names.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
        if (names.back().empty()) return std::nullopt;
        if (comma == std::string::npos) return names;
        start = comma + 1;
    }
}

// A graph names its picture and either series or a pair for a phase graph, nothing else.
bool graphOptionsFit(const Options& options) {
    const bool anyGraphOption = options.series || options.phase || options.size;
    if (!options.graph) return !anyGraphOption;
#ifdef TAVO_RUN_GRAPHS
    if (options.series.has_value() == options.phase.has_value()) return false;
    if (options.phase && options.phase->size() != 2) return false;
    if (options.size && !parseSize(*options.size)) return false;
    return graphOutputSupported(*options.graph);
#else
    return false;
#endif
}

std::optional<Options> parse(int argc, char* argv[]) {
    Options options;
    bool haveModel = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool takesValue = arg == "--table" || arg == "--csv" || arg == "--xlsx" ||
                                arg == "--lang" || arg == "--decimal-separator" ||
                                arg == "--graph" || arg == "--series" || arg == "--phase" ||
                                arg == "--size";
        if (takesValue) {
            if (i + 1 >= argc) return std::nullopt;
            const std::string value = argv[++i];
            if (arg == "--table") {
                options.table = value;
            } else if (arg == "--csv") {
                options.csv = value;
            } else if (arg == "--xlsx") {
                options.xlsx = value;
            } else if (arg == "--graph" || arg == "--size") {
                (arg == "--graph" ? options.graph : options.size) = value;
            } else if (arg == "--series" || arg == "--phase") {
                std::optional<std::vector<std::string>> names = splitNames(value);
                if (!names) return std::nullopt;
                (arg == "--series" ? options.series : options.phase) = std::move(names);
            } else if (arg == "--lang") {
                if (value != "vi" && value != "en") return std::nullopt;
                options.language = value == "vi" ? "Vietnamese" : "English";
            } else {
                if (!isOneCharacter(value)) return std::nullopt;
                options.separator = value;
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return std::nullopt;
        } else {
            if (haveModel) return std::nullopt;
            options.model = arg;
            haveModel = true;
        }
    }
    if (!haveModel || !graphOptionsFit(options)) return std::nullopt;
    return options;
}

bool endsWithTxt(const std::string& path) {
    const std::string lower = tavo::lowerAscii(path);
    return lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".txt") == 0;
}

#ifdef TAVO_RUN_GRAPHS
// Drawing needs a GUI application for its fonts; without a display it runs offscreen.
int drawGraph(const tavo::Engine& engine, const Options& options) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tavo-run";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    GraphRequest request;
    request.output = *options.graph;
    if (options.series) request.series = *options.series;
    if (options.phase) request.phase = std::pair{options.phase->at(0), options.phase->at(1)};
    if (options.size) request.size = parseSize(*options.size);
    switch (writeGraph(engine, request)) {
        case GraphOutcome::Written:
            return 0;
        case GraphOutcome::Failed:
            return 1;
        case GraphOutcome::BadArguments:
            break;
    }
    return 2;
}
#else
int drawGraph(const tavo::Engine&, const Options&) {
    return 2;
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
    const auto options = parse(argc, argv);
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
    if (endsWithTxt(options->model)) {
        tavo::loadtextmodellines(engine,
                                 tavo::splitTextLines(std::string_view(
                                     bytes->constData(), static_cast<std::size_t>(bytes->size()))));
    } else {
        tavo::loadtextmodel(engine, tavo::ui::byteSpan(*bytes));
    }
    if (engine.flags.exitRUN) return 1;
    tavo::tinhtoanmohinh(engine);
    if (engine.flags.exitRUN) return 1;

    // The graph first: a name that is not drawable is a bad argument, and nothing is written.
    if (options->graph) {
        const int drawn = drawGraph(engine, *options);
        if (drawn != 0) return drawn;
    }
    if (!options->table && !options->csv && !options->xlsx) return 0;
    const tavo::Table table =
        tavo::ResultLayout(engine.model, engine.terms, engine.decimalSeparator).table();
    const bool vietnamese = tavo::isVietnamese(engine.language);
    if (options->table) {
        const tavo::Bytes tbl = tavo::writeTable(table);
        if (!writeOutput(*options->table, std::string(tbl.begin(), tbl.end()), vietnamese))
            return 1;
    }
    if (options->csv && !writeOutput(*options->csv, tavo::tableToCsv(table), vietnamese)) return 1;
    if (options->xlsx) {
        const std::optional<tavo::Bytes> book = tavo::workbookBytes(table, engine.decimalSeparator);
        if (!book ||
            !writeOutput(*options->xlsx, std::string(book->begin(), book->end()), vietnamese))
            return 1;
    }
    return 0;
}

// tavo-run: runs a text model without a window and writes the results table that the run
// command would show.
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
#include "stream_output.h"
#include "text_utils.h"
#include "workbook.h"

namespace {

constexpr const char* kUsage =
    "usage: tavo-run MODEL [--table OUT.tbl] [--csv OUT.csv] [--xlsx OUT.xlsx] [--lang vi|en]\n"
    "                [--decimal-separator C]\n";

struct Options {
    std::string model;
    std::optional<std::string> table;
    std::optional<std::string> csv;
    std::optional<std::string> xlsx;
    std::string language = "English";
    std::string separator = ".";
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

std::optional<Options> parse(int argc, char* argv[]) {
    Options options;
    bool haveModel = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool takesValue = arg == "--table" || arg == "--csv" || arg == "--xlsx" ||
                                arg == "--lang" || arg == "--decimal-separator";
        if (takesValue) {
            if (i + 1 >= argc) return std::nullopt;
            const std::string value = argv[++i];
            if (arg == "--table") {
                options.table = value;
            } else if (arg == "--csv") {
                options.csv = value;
            } else if (arg == "--xlsx") {
                options.xlsx = value;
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
    if (!haveModel) return std::nullopt;
    return options;
}

bool endsWithTxt(const std::string& path) {
    const std::string lower = tavo::lowerAscii(path);
    return lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".txt") == 0;
}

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

    // The table and the CSV are written row by row from the model's values; only the
    // workbook is made from the whole table of texts.
    const tavo::ResultLayout layout(engine.model, engine.terms, engine.decimalSeparator);
    const bool vietnamese = tavo::isVietnamese(engine.language);
    if (options->table &&
        !writeStreamed(*options->table, vietnamese,
                       [&](const tavo::ByteSink& sink) { tavo::writeTableRows(layout, sink); }))
        return 1;
    if (options->csv && !writeStreamed(*options->csv, vietnamese, [&](const tavo::ByteSink& sink) {
            tavo::writeCsvRows(layout, sink);
        }))
        return 1;
    if (options->xlsx) {
        const tavo::Table table = layout.table();
        const std::optional<tavo::Bytes> book = tavo::workbookBytes(table, engine.decimalSeparator);
        if (!book ||
            !writeOutput(*options->xlsx, std::string(book->begin(), book->end()), vietnamese))
            return 1;
    }
    return 0;
}

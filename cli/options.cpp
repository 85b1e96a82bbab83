#include "options.h"

#include <map>

#include "text_utils.h"

const char* const kUsage =
    "usage: tavo-run MODEL [--table OUT.tbl] [--csv OUT.csv] [--xlsx OUT.xlsx] [--lang vi|en]\n"
    "                [--decimal-separator C]\n"
    "       tavo-run DIAGRAM.vec --start S --end E --step D [--export-ptm OUT.ptm]\n"
    "                [--table OUT.tbl] [--csv OUT.csv] [--xlsx OUT.xlsx] [--lang vi|en]\n"
    "                [--decimal-separator C]\n";

namespace {

bool isOneCharacter(const std::string& text) {
    return !text.empty() && tavo::sanitizeUtf8(text) == text && tavo::utf16Length(text) == 1 &&
           text.find_first_of("0123456789+-eE") == std::string::npos;
}

bool endsWith(const std::string& path, const std::string& extension) {
    const std::string lower = tavo::lowerAscii(path);
    return lower.size() >= extension.size() &&
           lower.compare(lower.size() - extension.size(), extension.size(), extension) == 0;
}

// The options that simply keep their value.
std::optional<std::string>* plainOption(Options& o, const std::string& name) {
    const std::map<std::string, std::optional<std::string>*> plain = {
        {"--table", &o.table},         {"--csv", &o.csv}, {"--xlsx", &o.xlsx},
        {"--start", &o.start},         {"--end", &o.end}, {"--step", &o.step},
        {"--export-ptm", &o.exportPtm}};
    const auto it = plain.find(name);
    return it == plain.end() ? nullptr : it->second;
}

bool takeValue(Options& o, const std::string& name, const std::string& value) {
    if (auto* target = plainOption(o, name)) {
        *target = value;
    } else if (name == "--lang") {
        if (value != "vi" && value != "en") return false;
        o.language = value == "vi" ? "Vietnamese" : "English";
    } else {
        if (!isOneCharacter(value)) return false;
        o.separator = value;
    }
    return true;
}

bool consistent(const Options& o) {
    const bool anyFrame = o.start || o.end || o.step || o.exportPtm;
    if (!o.isDiagram()) return !anyFrame;
    return o.start && o.end && o.step;
}

}  // namespace

bool Options::isDiagram() const {
    return endsWith(model, ".vec");
}

bool Options::isPlainText() const {
    return endsWith(model, ".txt");
}

std::optional<Options> parseOptions(int argc, char* argv[]) {
    Options options;
    bool haveModel = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool takesValue =
            plainOption(options, arg) || arg == "--lang" || arg == "--decimal-separator";
        if (takesValue) {
            if (i + 1 >= argc || !takeValue(options, arg, argv[++i])) return std::nullopt;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return std::nullopt;
        } else {
            if (haveModel) return std::nullopt;
            options.model = arg;
            haveModel = true;
        }
    }
    if (!haveModel || !consistent(options)) return std::nullopt;
    return options;
}

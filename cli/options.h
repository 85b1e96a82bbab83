#pragma once
// The command line of tavo-run.
#include <optional>
#include <string>

extern const char* const kUsage;

struct Options {
    std::string model;
    std::optional<std::string> table;
    std::optional<std::string> csv;
    std::optional<std::string> xlsx;
    std::string language = "English";
    std::string separator = ".";
    // A diagram's time frame, as the time frame dialog's texts; and its text model export.
    std::optional<std::string> start;
    std::optional<std::string> end;
    std::optional<std::string> step;
    std::optional<std::string> exportPtm;

    bool isDiagram() const;
    bool isPlainText() const;
    bool wantsResults() const { return table || csv || xlsx; }
};

// Nothing for arguments that do not make a command: an unknown option, a missing value, no
// model or two, a diagram without its whole time frame, a text model with one.
std::optional<Options> parseOptions(int argc, char* argv[]);

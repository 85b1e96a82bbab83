#include "cli/sweep_parts.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace {

constexpr std::string_view kOpening = "# tavo-run sweep part ";

// A whole number at the start of `text`, which then begins after it.
std::optional<std::uint64_t> takeNumber(std::string_view& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

bool takeText(std::string_view& text, std::string_view expected) {
    if (text.substr(0, expected.size()) != expected) return false;
    text.remove_prefix(expected.size());
    return true;
}

// Adds the span, joined to the last one when they meet.
void extend(std::vector<tavo::RunRange>& spans, tavo::RunRange span) {
    if (!spans.empty() && spans.back().end == span.first)
        spans.back().end = span.end;
    else
        spans.push_back(span);
}

}  // namespace

std::string partLine(const SweepPart& part) {
    return std::string(kOpening) + std::to_string(part.part) + "/" + std::to_string(part.parts) +
           " of " + std::to_string(part.runs) + " runs\n";
}

std::optional<SweepPart> readPartLine(std::string_view line) {
    SweepPart part;
    if (!takeText(line, kOpening)) return std::nullopt;
    const std::optional<std::uint64_t> number = takeNumber(line);
    if (!number || !takeText(line, "/")) return std::nullopt;
    const std::optional<std::uint64_t> count = takeNumber(line);
    if (!count || !takeText(line, " of ")) return std::nullopt;
    const std::optional<std::uint64_t> runs = takeNumber(line);
    if (!runs || line != " runs") return std::nullopt;
    if (*number == 0 || *number > *count || *runs > tavo::kMostSweepRuns) return std::nullopt;
    part.part = *number;
    part.parts = *count;
    part.runs = *runs;
    return part;
}

Coverage coverageOf(std::uint64_t runs, const std::vector<tavo::RunRange>& ranges) {
    // How many ranges hold each run, as changes at the ranges' ends.
    std::map<std::uint64_t, std::int64_t> changes;
    for (const tavo::RunRange& range : ranges) {
        if (range.size() == 0) continue;
        ++changes[range.first];
        --changes[range.end];
    }
    changes.try_emplace(0, 0);
    changes.try_emplace(runs, 0);
    Coverage coverage;
    std::int64_t depth = 0;
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        depth += it->second;
        const auto following = std::next(it);
        if (following == changes.end() || it->first >= runs) break;
        const tavo::RunRange span{it->first, std::min(following->first, runs)};
        if (span.size() == 0) continue;
        if (depth == 0) extend(coverage.missing, span);
        if (depth > 1) extend(coverage.repeated, span);
    }
    return coverage;
}

std::string describeRuns(const std::vector<tavo::RunRange>& ranges) {
    std::string text;
    for (const tavo::RunRange& range : ranges) {
        if (!text.empty()) text += ", ";
        text += std::to_string(range.first);
        if (range.size() > 1) text += "-" + std::to_string(range.end - 1);
    }
    return text;
}

#pragma once
// The parts of a sweep spread over machines: the line that opens a part's file and names the
// part, and the runs that a set of parts leaves out or holds twice.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sweep.h"

struct SweepPart {
    std::uint64_t part = 0;  // from 1
    std::uint64_t parts = 0;
    std::uint64_t runs = 0;  // of the whole sweep
    tavo::RunRange range() const { return tavo::shardRange(runs, part, parts); }
};

// "# tavo-run sweep part I/N of R runs" with its line end.
std::string partLine(const SweepPart& part);
// The part a line (without its line end) names; nothing when it names none.
std::optional<SweepPart> readPartLine(std::string_view line);

struct Coverage {
    std::vector<tavo::RunRange> missing;
    std::vector<tavo::RunRange> repeated;
};
// Which of the runs 0 ... runs - 1 the ranges leave out and which they hold more than once.
Coverage coverageOf(std::uint64_t runs, const std::vector<tavo::RunRange>& ranges);

// "3, 7-9, 12": the runs of the ranges, a range of more than one run written first-last.
std::string describeRuns(const std::vector<tavo::RunRange>& ranges);

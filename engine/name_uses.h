#pragma once
// Which names each formula uses, with the answers of formulausesname, found for many names
// and formulas at once: one pass over every formula finds all the names' occurrences, and
// the name-use test is made only for the names that occur. The work grows with the
// formulas' length and the occurrences, not with the number of pairs.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

// The characters that end a name in a formula, beside the comparisons ">=" and "<=" (a lone
// ">" or "<" does not).
bool isWordBoundary(char c);
bool isComparison(std::string_view two);

struct NameUses {
    static constexpr std::uint32_t kNoName = UINT32_MAX;
    // For each name given, the number of its text: equal texts share one. kNoName for an
    // empty name, which no formula uses.
    std::vector<std::uint32_t> nameId;
    std::size_t distinctNames = 0;
    // The numbers of the name texts each formula uses, ascending, each once: those of
    // formula f from usedFirst[f] to usedFirst[f + 1].
    std::vector<std::uint32_t> used;
    std::vector<std::size_t> usedFirst;

    std::span<const std::uint32_t> usedBy(std::size_t formula) const {
        return std::span(used).subspan(usedFirst[formula],
                                       usedFirst[formula + 1] - usedFirst[formula]);
    }
    // Whether the formula with that index uses the name with that index.
    bool uses(std::size_t formula, std::size_t name) const;
};

NameUses findNameUses(std::span<const std::string> names, std::span<const std::string> formulas);

// The name-use test given where the name occurs in the formula (every start, ascending):
// the answer of formulausesname, in time that grows with the formula's length after the
// first occurrence only when that one is not a whole word.
bool usesNameAt(std::string_view name, std::string_view formula,
                std::span<const std::size_t> starts);

}  // namespace tavo

#include "engine/name_uses.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "engine/name_search.h"

namespace tavo {

bool isWordBoundary(char c) {
    switch (c) {
        case '+':
        case '-':
        case '*':
        case '/':
        case '=':
        case '(':
        case ')':
            return true;
        default:
            return false;
    }
}

bool isComparison(std::string_view two) {
    return two == ">=" || two == "<=";
}

namespace {

// Whether the text after an occurrence, from `end` on, lets it end a word.
bool endsWord(std::string_view formula, std::size_t end) {
    return end == formula.size() || isWordBoundary(formula[end]) ||
           isComparison(formula.substr(end, 2));
}

// The test removes every occurrence that is not a whole word and searches again from the
// start, so what lies before the next occurrence is the formula up to it with the removed
// occurrences taken out: ranges of the formula, kept here as far as the search has come.
class PassedText {
  public:
    explicit PassedText(std::string_view formula) : formula_(formula) {}

    std::size_t size() const { return size_; }

    void push(std::size_t begin, std::size_t end) {
        if (begin == end) return;
        if (!ranges_.empty() && ranges_.back().second == begin) {
            ranges_.back().second = end;
        } else {
            ranges_.emplace_back(begin, end);
        }
        size_ += end - begin;
    }

    void pop(std::size_t count) {
        size_ -= count;
        while (count > 0) {
            auto& last = ranges_.back();
            const std::size_t length = last.second - last.first;
            if (length <= count) {
                count -= length;
                ranges_.pop_back();
            } else {
                last.second -= count;
                count = 0;
            }
        }
    }

    // The last `count` bytes, count <= size().
    std::string last(std::size_t count) const {
        std::string out(count, '\0');
        std::size_t missing = count;
        for (auto range = ranges_.rbegin(); missing > 0; ++range) {
            const std::size_t take = std::min(missing, range->second - range->first);
            missing -= take;
            std::memcpy(out.data() + missing, formula_.data() + range->second - take, take);
        }
        return out;
    }

    // Whether an occurrence that follows the passed text may start a word.
    bool letsWordStart() const {
        if (size_ == 0) return true;
        const std::string two = last(std::min<std::size_t>(2, size_));
        return isWordBoundary(two.back()) || isComparison(two);
    }

  private:
    std::string_view formula_;
    std::vector<std::pair<std::size_t, std::size_t>> ranges_;
    std::size_t size_ = 0;
};

// Knuth-Morris-Pratt matching of one name, byte by byte.
class NameMatcher {
  public:
    explicit NameMatcher(std::string_view name) : name_(name), border_(name.size(), 0) {
        for (std::size_t i = 1, k = 0; i < name.size(); ++i) {
            while (k > 0 && name[i] != name[k]) k = border_[k - 1];
            if (name[i] == name[k]) ++k;
            border_[i] = k;
        }
    }

    // The length of the longest beginning of the name that the text read so far ends
    // with, after one more byte; below the name's length before the call.
    std::size_t step(std::size_t matched, char c) const {
        while (matched > 0 && name_[matched] != c) matched = border_[matched - 1];
        return name_[matched] == c ? matched + 1 : 0;
    }

    // The same for a text shorter than the name, read from nothing.
    std::size_t matchedAfter(std::string_view text) const {
        std::size_t matched = 0;
        for (const char c : text) matched = step(matched, c);
        return matched;
    }

  private:
    std::string_view name_;
    std::vector<std::size_t> border_;
};

}  // namespace

bool usesNameAt(std::string_view name, std::string_view formula,
                std::span<const std::size_t> starts) {
    if (name.empty() || starts.empty()) return false;
    const std::size_t length = name.size();
    const std::size_t first = starts.front();
    const bool startsWord = first == 0 || isWordBoundary(formula[first - 1]) ||
                            (first >= 2 && isComparison(formula.substr(first - 2, 2)));
    if (startsWord && endsWord(formula, first + length)) return true;

    // The first occurrence is removed; from here on the text searched is the passed text
    // followed by the formula from `i` on.
    const NameMatcher matcher(name);
    PassedText passed(formula);
    passed.push(0, first);
    std::size_t i = first + length;
    const auto resume = [&] {
        return matcher.matchedAfter(passed.last(std::min(length - 1, passed.size())));
    };
    std::size_t matched = resume();
    auto later = starts.begin() + 1;
    for (;;) {
        if (matched == 0) {
            // Nothing passed begins the name, so the next occurrence lies wholly in the
            // formula's rest: one of the formula's own occurrences.
            while (later != starts.end() && *later < i) ++later;
            if (later == starts.end()) return false;
            passed.push(i, *later);
            i = *later + length;
        } else {
            if (i == formula.size()) return false;
            matched = matcher.step(matched, formula[i]);
            passed.push(i, i + 1);
            ++i;
            if (matched < length) continue;
            passed.pop(length);
        }
        if (passed.letsWordStart() && endsWord(formula, i)) return true;
        matched = resume();
    }
}

bool NameUses::uses(std::size_t formula, std::size_t name) const {
    const std::uint32_t id = nameId[name];
    if (id == kNoName) return false;
    const std::span<const std::uint32_t> ids = usedBy(formula);
    return std::binary_search(ids.begin(), ids.end(), id);
}

NameUses findNameUses(std::span<const std::string> names, std::span<const std::string> formulas) {
    NameUses result;
    std::vector<std::string_view> texts;
    std::unordered_map<std::string_view, std::uint32_t> idOf;
    result.nameId.reserve(names.size());
    for (const std::string& name : names) {
        if (name.empty()) {
            result.nameId.push_back(NameUses::kNoName);
            continue;
        }
        const auto [at, added] = idOf.try_emplace(name, static_cast<std::uint32_t>(texts.size()));
        if (added) texts.push_back(name);
        result.nameId.push_back(at->second);
    }
    result.distinctNames = texts.size();
    result.usedFirst.assign(formulas.size() + 1, 0);
    if (texts.empty()) return result;

    const NameSearch search(texts);
    std::vector<std::pair<std::uint32_t, std::size_t>> found;  // name number, start
    std::vector<std::size_t> starts;
    for (std::size_t f = 0; f < formulas.size(); ++f) {
        const std::string_view formula = formulas[f];
        found.clear();
        search.search(formula,
                      [&](std::uint32_t id, std::size_t start) { found.emplace_back(id, start); });
        // By name, each name's starts ascending.
        std::sort(found.begin(), found.end());
        for (std::size_t g = 0; g < found.size();) {
            const std::uint32_t id = found[g].first;
            starts.clear();
            for (; g < found.size() && found[g].first == id; ++g) starts.push_back(found[g].second);
            if (usesNameAt(texts[id], formula, starts)) result.used.push_back(id);
        }
        result.usedFirst[f + 1] = result.used.size();
    }
    return result;
}

}  // namespace tavo

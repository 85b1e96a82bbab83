#pragma once
// Generated names and formulas for checking the name-use search and the ordering against
// their pairwise references: names that hold other names, occur inside longer words, have
// letters outside ASCII, hold delimiters themselves or are also texts of the language, and
// formulas that join them with and without word boundaries, so that the odd cases of the
// name-use test (an occurrence that fails, is removed and leaves a new one behind) are met
// often.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace generated {

inline const std::vector<std::string>& namePool() {
    static const std::vector<std::string> pool = {
        "a",  "b",  "ab", "ba",   "aa",   "aab", "abb",  "x1",  "x10", "x",
        "é",  "éa", "aé", "if",   "then", "min", "time", "a+b", "a<b", "(a)",
        ">=", "=a", "a-", "pop1", "pop",  "",    "ab=",  "é+",  "b>",  "<=b"};
    return pool;
}

inline const std::vector<std::string>& joints() {
    static const std::vector<std::string> joints = {"",  "",  "",   "+",  "-", "*", "/",   "=",
                                                    "(", ")", ">=", "<=", "<", ">", "0.5", "é"};
    return joints;
}

// A formula of names from the pool (or from `names`, when given) joined by delimiters, other
// characters or nothing.
inline std::string formula(std::mt19937& random, const std::vector<std::string>& names) {
    const std::vector<std::string>& from = names.empty() ? namePool() : names;
    std::string f;
    const int words = std::uniform_int_distribution<int>(0, 6)(random);
    for (int w = 0; w < words; ++w) {
        f += joints()[random() % joints().size()];
        f += from[random() % from.size()];
    }
    if (random() % 2 == 0) f += joints()[random() % joints().size()];
    return f;
}

// Text over a few bytes, names among them, for the name-use test alone.
inline std::string scramble(std::mt19937& random, std::size_t length) {
    static const std::string bytes = "aab+=<>(-";
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += bytes[random() % bytes.size()];
    return text;
}

struct WorkingList {
    std::vector<std::string> names, formulas;
};

// n entries with names from the pool, each name used by a few formulas.
inline WorkingList workingList(std::mt19937& random, std::size_t n) {
    WorkingList list;
    for (std::size_t i = 0; i < n; ++i)
        list.names.push_back(namePool()[random() % namePool().size()]);
    // Mostly the names of the list itself, so that the ordering has entries to move; a
    // formula that only uses names declared after it cannot close a circle.
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<std::string> later;
        if (random() % 2 == 0)
            later.assign(list.names.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.names.end());
        if (later.empty()) later = list.names;
        list.formulas.push_back(
            formula(random, random() % 4 == 0 ? std::vector<std::string>{} : later));
    }
    return list;
}

}  // namespace generated

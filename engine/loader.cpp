#include "loader.h"

#include <array>
#include <optional>

#include "listed.h"
#include "numbers.h"
#include "ptm_file.h"
#include "run.h"
#include "text_utils.h"

namespace tavo {

namespace {

struct LoadFailure {
    std::string message;
};

constexpr std::string_view kConstants = "constant_elements";
constexpr std::string_view kListed = "listed_elements";
constexpr std::string_view kIntermediates = "intermediate_elements";
constexpr std::string_view kStates = "state_elements";
constexpr std::array<std::string_view, 4> kKeywords = {kConstants, kListed, kIntermediates,
                                                       kStates};

bool hasKeyword(std::string_view line) {
    for (std::string_view k : kKeywords) {
        if (contains(line, k)) return true;
    }
    return false;
}

int keywordIndex(std::string_view line) {
    for (std::size_t i = 0; i < kKeywords.size(); ++i) {
        if (line == kKeywords[i]) return static_cast<int>(i);
    }
    return -1;
}

// Lines from line 3 on, each with the section it belongs to (-1 before line 4 or for a
// keyword line); a line equal to a keyword makes that section current.
std::vector<int> sectionsOf(const std::vector<std::string>& lines) {
    std::vector<int> section(lines.size(), -1);
    int current = -1;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const int k = keywordIndex(lines[i]);
        if (k >= 0) {
            current = k;
        } else {
            section[i] = current;
        }
    }
    return section;
}

// A listed element with a "+" in its mode needs two points.
void checkListedLines(const std::vector<std::string>& lines, const std::vector<int>& section,
                      const SimunitMessages& texts) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (section[i] != 1) continue;
        const std::string& line = lines[i];
        const std::size_t first = line.find('/');
        if (first == std::string::npos) continue;
        if (!contains(takeUnits(std::string_view(line).substr(first + 1), 3), "+")) continue;
        const std::size_t second = line.find('/', first + 1);
        if (second == std::string::npos || line.find('/', second + 1) == std::string::npos)
            throw LoadFailure{texts.LoiKhaiBaoYeuToLietKe + line};
    }
}

struct NameAndFormula {
    std::string name, formula;
};

NameAndFormula declaration(std::string_view line, std::size_t marker) {
    const std::string text = dropUnits(line, marker);
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos) return {"", text};
    return {text.substr(0, eq), text.substr(eq + 1)};
}

double userNumber(std::string_view text, const Engine& engine) {
    const auto value = parseUserDecimal(text, engine.decimalSeparator);
    if (!value) throw LoadFailure{engine.messages.LoiTepMoHinh};
    return *value;
}

double frameValue(std::string_view line, const Engine& engine) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) throw LoadFailure{engine.messages.LoiTepMoHinh};
    return userNumber(line.substr(eq + 1), engine);
}

void readListed(std::string_view line, std::size_t k, Engine& engine) {
    SimulationModel& m = engine.model;
    const auto bad = [&engine] { return LoadFailure{engine.messages.LoiTepMoHinh}; };
    const std::string text = dropUnits(line, 3);
    const std::size_t mark = text.find("=/");
    if (mark == std::string::npos) throw bad();
    const std::size_t slash = mark + 1;
    m.LFName[k] = text.substr(0, mark);
    m.LFex[k] = text.substr(slash);
    const std::string_view afterSlash = std::string_view(text).substr(slash + 1);
    const std::size_t modeBytes = byteOffsetOfUnits(afterSlash, 3);
    m.LFCalc[k] = std::string(afterSlash.substr(0, modeBytes));
    if (utf16Length(m.LFCalc[k]) != 3) throw bad();
    std::string_view rest = afterSlash.substr(modeBytes);
    if (!rest.empty() && rest[0] != '/') throw bad();
    TRealArray& times = m.LF_T[k - 1];
    TRealArray& values = m.LF_V[k - 1];
    while (!rest.empty()) {
        const std::size_t eq = rest.find('=');
        if (eq == std::string_view::npos) throw bad();
        const std::size_t next = rest.find('/', eq + 1);
        times.push_back(userNumber(rest.substr(1, eq - 1), engine));
        values.push_back(userNumber(
            rest.substr(eq + 1, next == std::string_view::npos ? next : next - eq - 1), engine));
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
    }
}

void load(Engine& engine, const std::vector<std::string>& raw) {
    SimulationModel& m = engine.model;
    const SimunitMessages& texts = engine.messages;
    std::vector<std::string> lines;
    lines.reserve(raw.size());
    for (const std::string& line : raw) lines.push_back(removespaces(lowerAscii(line)));

    const std::vector<int> section = sectionsOf(lines);
    checkListedLines(lines, section, texts);

    if (lines.size() < 3 || !contains(lines[0], "starttime") || !contains(lines[1], "endtime") ||
        !contains(lines[2], "timestep"))
        throw LoadFailure{texts.LoiKhungThoiGianTrongTepMoHinh};

    for (std::string_view keyword : kKeywords) {
        bool found = false;
        for (const std::string& line : lines) found = found || contains(line, keyword);
        if (!found) throw LoadFailure{texts.LoiKhungMoHinh};
    }
    if (lines.size() < 4 || lines[3] != kConstants) throw LoadFailure{texts.LoiKhungMoHinh};

    for (const std::string& line : lines) {
        if (!hasKeyword(line) && !(contains(line, "[*") && contains(line, "*]")))
            throw LoadFailure{texts.LoiKhaiBaoYeuTo};
    }

    m.starttime = frameValue(lines[0], engine);
    m.endtime = frameValue(lines[1], engine);
    m.timestep = frameValue(lines[2], engine);
    const GridSize grid = computeNtime(m.starttime, m.endtime, m.timestep);
    if (grid.error != GridError::None) throw LoadFailure{texts.LoiTepMoHinh};

    std::array<std::size_t, 4> counts{};
    for (int s : section) {
        if (s >= 0) ++counts[static_cast<std::size_t>(s)];
    }
    counts[3] /= 2;
    for (std::size_t c : counts) {
        if (c > 65535) throw LoadFailure{texts.LoiTepMoHinh};
    }
    const std::size_t np = counts[0], nLF = counts[1], nv = counts[2], ns = counts[3];

    const auto lineIs = [&lines](std::size_t number, std::string_view keyword) {
        return number >= 1 && number <= lines.size() && lines[number - 1] == keyword;
    };
    if (!lineIs(np + 5, kListed) || !lineIs(np + nLF + 6, kIntermediates) ||
        !lineIs(np + nLF + nv + 7, kStates))
        throw LoadFailure{texts.LoiKhaiBaoMoHinh};
    if (ns == 0) throw LoadFailure{texts.LoiTepMoHinh};

    const std::uint64_t series = 2 + nLF + nv + 2 * ns;
    if ((static_cast<std::uint64_t>(grid.ntime) + 1) * series > kMaxModelCells)
        throw LoadFailure{texts.LoiTepMoHinh};

    m.np = static_cast<std::uint16_t>(np);
    m.nLF = static_cast<std::uint16_t>(nLF);
    m.nv = static_cast<std::uint16_t>(nv);
    m.ns = static_cast<std::uint16_t>(ns);
    m.ntime = grid.ntime;
    sizeArrays(m);

    for (std::size_t k = 1; k <= np; ++k) {
        auto d = declaration(lines.at(k + 3), 3);
        m.paramname[k] = std::move(d.name);
        m.paramex[k] = std::move(d.formula);
    }
    for (std::size_t k = 1; k <= nLF; ++k) readListed(lines.at(np + 4 + k), k, engine);
    try {
        for (std::size_t k = 1; k <= nLF; ++k) {
            for (std::size_t i = 0; i <= m.ntime; ++i) {
                const double t =
                    i == 0 ? m.starttime : m.starttime + static_cast<double>(i) * m.timestep;
                m.LFValue[k][i] = TinhLFValue1(m.LFCalc[k], m.LF_T[k - 1], m.LF_V[k - 1], t);
            }
        }
    } catch (const ListedDivisionByZero&) {
        throw LoadFailure{texts.LoiTepMoHinh};
    }
    for (std::size_t k = 1; k <= nv; ++k) {
        auto d = declaration(lines.at(np + nLF + 5 + k), 3);
        m.varparamname[k] = std::move(d.name);
        m.varparamex[k] = std::move(d.formula);
    }
    const std::size_t stateLine = np + nLF + nv + 7;
    for (std::size_t q = 1; q <= ns; ++q) {
        auto state = declaration(lines.at(stateLine + 2 * q - 2), 3);
        auto rate = declaration(lines.at(stateLine + 2 * q - 1), 4);
        m.statename[q] = std::move(state.name);
        m.stateex[q] = std::move(state.formula);
        m.ratename[q] = std::move(rate.name);
        m.rateex[q] = std::move(rate.formula);
    }
    m.time[0] = m.starttime;
    engine.flags.exitRUN = false;
}

}  // namespace

void failload(Engine& engine, const std::string& message) {
    Host& host = hostOf(engine);
    SimulationModel& m = engine.model;
    host.showMessage(message);
    host.setStatusText(3, engine.terms.StatusBar3Trong);
    engine.flags.SFBusy = false;
    host.setGraphCommandEnabled(false);
    finalizearrays(m);
    m.np = m.nLF = m.nv = m.ns = 0;
    host.setWorking(false);
    engine.flags.exitRUN = true;
}

void loadtextmodellines(Engine& engine, const std::vector<std::string>& lines) {
    try {
        load(engine, lines);
    } catch (const LoadFailure& failure) {
        failload(engine, failure.message);
    } catch (const std::exception&) {
        failload(engine, engine.messages.LoiTepMoHinh);
    }
}

void loadtextmodel(Engine& engine, std::span<const std::uint8_t> file) {
    std::vector<std::string> lines;
    try {
        lines = readPtmLines(file);
    } catch (const EReadError&) {
        failload(engine, engine.messages.LoiTepMoHinh);
        return;
    } catch (const std::bad_alloc&) {
        failload(engine, engine.messages.LoiTepMoHinh);
        return;
    }
    loadtextmodellines(engine, lines);
}

}  // namespace tavo

#include "engine/loader.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/listed.h"
#include "engine/numbers.h"
#include "engine/ptm_file.h"
#include "engine/text_utils.h"

namespace tavo {

namespace {

constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);

struct LoadFailure {
    explicit LoadFailure(Message key, std::size_t line = kNoLine, std::string after = {})
        : message(key), index(line), tail(std::move(after)) {}
    Message message;
    // The index of the line the failure is on, when it is on one.
    std::size_t index;
    std::string tail;  // written after the message's text
};

constexpr std::string_view kConstants = "constant_elements";
constexpr std::string_view kListed = "listed_elements";
constexpr std::string_view kIntermediates = "intermediate_elements";
constexpr std::string_view kStates = "state_elements";
constexpr std::array<std::string_view, 4> kKeywords = {kConstants, kListed, kIntermediates,
                                                       kStates};
// Sections by the index of their keyword in kKeywords.
constexpr int kNoSection = -1;
constexpr int kConstantSection = 0;
constexpr int kListedSection = 1;
constexpr int kIntermediateSection = 2;
constexpr int kStateSection = 3;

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
    return kNoSection;
}

// Each line with the section it belongs to, going from line 3 on: a line equal to a
// keyword makes that section current and belongs to none, nor do the lines before.
std::vector<int> sectionsOf(const std::vector<std::string>& lines) {
    std::vector<int> section(lines.size(), kNoSection);
    int current = kNoSection;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const int k = keywordIndex(lines[i]);
        if (k != kNoSection) {
            current = k;
        } else {
            section[i] = current;
        }
    }
    return section;
}

struct NameAndFormula {
    std::string name, formula;
};

// The declaration after its marker: the name before the first "=", the formula after it.
NameAndFormula declaration(std::string_view line, std::size_t marker) {
    const std::string text = dropUnits(line, marker);
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos) return {"", text};
    return {text.substr(0, eq), text.substr(eq + 1)};
}

std::vector<std::string> normalisedLines(const std::vector<std::string>& raw) {
    std::vector<std::string> lines;
    lines.reserve(raw.size());
    for (const std::string& line : raw) lines.push_back(removespaces(lowerAscii(line)));
    return lines;
}

// Loads normalised lines into the engine's model, one step of the load per method; a step
// that fails throws LoadFailure. Lines are indexed from 0 (the model's line 1 is index 0).
class TextModelLoader {
  public:
    TextModelLoader(SimulationModel& model, const std::vector<std::string>& written,
                    std::string_view decimalSeparator)
        : model_(model),
          decimalSeparator_(decimalSeparator),
          lines_(normalisedLines(written)),
          section_(sectionsOf(lines_)) {}

    void load() {
        checkListedDeclarations();
        checkTimeFrameLines();
        checkModelFrame();
        checkDeclarationMarkers();
        const std::uint32_t ntime = readTimeFrame();
        countSections();
        checkSectionOrder();
        checkModelSize(ntime);
        sizeModel(ntime);
        readConstants();
        readListedElements();
        computeListedValues();
        readIntermediates();
        readStates();
        model_.time[0] = model_.starttime;
    }

  private:
    // A listed element with a "+" in its mode needs two points.
    void checkListedDeclarations() const {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (section_[i] != kListedSection) continue;
            const std::string& line = lines_[i];
            const std::size_t first = line.find('/');
            if (first == std::string::npos) continue;
            if (!contains(takeUnits(std::string_view(line).substr(first + 1), 3), "+")) continue;
            const std::size_t second = line.find('/', first + 1);
            if (second == std::string::npos || line.find('/', second + 1) == std::string::npos)
                throw LoadFailure{Message::LoiKhaiBaoYeuToLietKe, i, line};
        }
    }

    void checkTimeFrameLines() const {
        constexpr std::array<std::string_view, 3> kFrameWords = {"starttime", "endtime",
                                                                 "timestep"};
        for (std::size_t i = 0; i < kFrameWords.size(); ++i) {
            if (i >= lines_.size() || !contains(lines_[i], kFrameWords[i]))
                throw LoadFailure{Message::LoiKhungThoiGianTrongTepMoHinh,
                                  i < lines_.size() ? i : kNoLine};
        }
    }

    // Every section keyword somewhere, and the constants' keyword on line 4.
    void checkModelFrame() const {
        for (std::string_view keyword : kKeywords) {
            bool found = false;
            for (const std::string& line : lines_) found = found || contains(line, keyword);
            if (!found) throw LoadFailure{Message::LoiKhungMoHinh};
        }
        if (lines_.size() < 4 || lines_[3] != kConstants)
            throw LoadFailure{Message::LoiKhungMoHinh, lines_.size() < 4 ? kNoLine : 3};
    }

    void checkDeclarationMarkers() const {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const std::string& line = lines_[i];
            if (!hasKeyword(line) && !(contains(line, "[*") && contains(line, "*]")))
                throw LoadFailure{Message::LoiKhaiBaoYeuTo, i};
        }
    }

    // The time frame of lines 1 to 3; returns ntime.
    std::uint32_t readTimeFrame() {
        model_.starttime = frameValue(0);
        model_.endtime = frameValue(1);
        model_.timestep = frameValue(2);
        const GridSize grid = computeNtime(model_.starttime, model_.endtime, model_.timestep);
        if (grid.error == GridError::DivisionByZero) throw LoadFailure{Message::LoiTepMoHinh, 2};
        if (grid.error != GridError::None) throw LoadFailure{Message::LoiTepMoHinh};
        return grid.ntime;
    }

    // The state section holds two lines per state; a last unpaired line is left out.
    void countSections() {
        std::array<std::size_t, 4> counts{};
        for (int s : section_) {
            if (s != kNoSection) ++counts[static_cast<std::size_t>(s)];
        }
        counts[kStateSection] /= 2;
        for (std::size_t c : counts) {
            if (c > 65535) throw LoadFailure{Message::LoiTepMoHinh};
        }
        np_ = counts[kConstantSection];
        nLF_ = counts[kListedSection];
        nv_ = counts[kIntermediateSection];
        ns_ = counts[kStateSection];
    }

    // Each keyword stands right after the declarations of the section before it.
    void checkSectionOrder() const {
        const std::pair<std::size_t, std::string_view> keywordLines[] = {
            {listedKeywordLine(), kListed},
            {intermediateKeywordLine(), kIntermediates},
            {stateKeywordLine(), kStates}};
        for (const auto& [index, keyword] : keywordLines) {
            if (!lineIs(index, keyword))
                throw LoadFailure{Message::LoiKhaiBaoMoHinh,
                                  index < lines_.size() ? index : kNoLine};
        }
    }

    // A model needs a state, and must fit the bound on the values it may hold.
    void checkModelSize(std::uint32_t ntime) const {
        if (ns_ == 0) throw LoadFailure{Message::LoiTepMoHinh};
        const std::uint64_t series = 2 + nLF_ + nv_ + 2 * ns_;
        if ((static_cast<std::uint64_t>(ntime) + 1) * series > kMaxModelCells)
            throw LoadFailure{Message::LoiTepMoHinh};
    }

    void sizeModel(std::uint32_t ntime) {
        model_.np = static_cast<std::uint16_t>(np_);
        model_.nLF = static_cast<std::uint16_t>(nLF_);
        model_.nv = static_cast<std::uint16_t>(nv_);
        model_.ns = static_cast<std::uint16_t>(ns_);
        model_.ntime = ntime;
        sizeArrays(model_);
    }

    void readConstants() {
        for (std::size_t k = 1; k <= np_; ++k) {
            auto d = declaration(lines_.at(constantLine(k)), 3);
            model_.paramname[k] = std::move(d.name);
            model_.paramex[k] = std::move(d.formula);
        }
    }

    void readListedElements() {
        for (std::size_t k = 1; k <= nLF_; ++k) readListed(listedLine(k), k);
    }

    // Name "=/" mode, then "/" time "=" value for each point.
    void readListed(std::size_t index, std::size_t k) {
        const std::string text = dropUnits(lines_.at(index), 3);
        const std::size_t mark = text.find("=/");
        if (mark == std::string::npos) throw LoadFailure{Message::LoiTepMoHinh, index};
        const std::size_t slash = mark + 1;
        model_.LFName[k] = text.substr(0, mark);
        model_.LFex[k] = text.substr(slash);
        const std::string_view afterSlash = std::string_view(text).substr(slash + 1);
        const std::size_t modeBytes = byteOffsetOfUnits(afterSlash, 3);
        model_.LFCalc[k] = std::string(afterSlash.substr(0, modeBytes));
        if (utf16Length(model_.LFCalc[k]) != 3) throw LoadFailure{Message::LoiTepMoHinh, index};
        std::string_view rest = afterSlash.substr(modeBytes);
        if (!rest.empty() && rest[0] != '/') throw LoadFailure{Message::LoiTepMoHinh, index};
        TRealArray& times = model_.LF_T[k - 1];
        TRealArray& values = model_.LF_V[k - 1];
        while (!rest.empty()) {
            const std::size_t eq = rest.find('=');
            if (eq == std::string_view::npos) throw LoadFailure{Message::LoiTepMoHinh, index};
            const std::size_t next = rest.find('/', eq + 1);
            times.push_back(userNumber(rest.substr(1, eq - 1), index));
            values.push_back(userNumber(
                rest.substr(eq + 1, next == std::string_view::npos ? next : next - eq - 1), index));
            rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
        }
    }

    // Each listed element's value at every point of the time grid.
    void computeListedValues() {
        std::size_t k = 1;
        try {
            for (; k <= nLF_; ++k) {
                for (std::size_t i = 0; i <= model_.ntime; ++i) {
                    const double t =
                        i == 0 ? model_.starttime
                               : model_.starttime + static_cast<double>(i) * model_.timestep;
                    model_.LFValue[k][i] =
                        TinhLFValue1(model_.LFCalc[k], model_.LF_T[k - 1], model_.LF_V[k - 1], t);
                }
            }
        } catch (const ListedDivisionByZero&) {
            throw LoadFailure{Message::LoiTepMoHinh, listedLine(k)};
        }
    }

    void readIntermediates() {
        for (std::size_t k = 1; k <= nv_; ++k) {
            auto d = declaration(lines_.at(intermediateLine(k)), 3);
            model_.varparamname[k] = std::move(d.name);
            model_.varparamex[k] = std::move(d.formula);
        }
    }

    // Per state two lines: the state with its initial value, then its rate of change.
    void readStates() {
        for (std::size_t q = 1; q <= ns_; ++q) {
            auto state = declaration(lines_.at(stateLine(q)), 3);
            auto rate = declaration(lines_.at(rateLine(q)), 4);
            model_.statename[q] = std::move(state.name);
            model_.stateex[q] = std::move(state.formula);
            model_.ratename[q] = std::move(rate.name);
            model_.rateex[q] = std::move(rate.formula);
        }
    }

    // The number after the first "=" of a time-frame line.
    double frameValue(std::size_t index) const {
        const std::string& line = lines_[index];
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) throw LoadFailure{Message::LoiTepMoHinh, index};
        return userNumber(std::string_view(line).substr(eq + 1), index);
    }

    // A number of the line with that index.
    double userNumber(std::string_view text, std::size_t index) const {
        const auto value = parseUserDecimal(text, decimalSeparator_);
        if (!value) throw LoadFailure{Message::LoiTepMoHinh, index};
        return *value;
    }

    bool lineIs(std::size_t index, std::string_view keyword) const {
        return index < lines_.size() && lines_[index] == keyword;
    }

    // Where each section's keyword must stand, as the counts place the declarations.
    std::size_t listedKeywordLine() const { return np_ + 4; }
    std::size_t intermediateKeywordLine() const { return np_ + nLF_ + 5; }
    std::size_t stateKeywordLine() const { return np_ + nLF_ + nv_ + 6; }
    // The line of the k-th declaration of a section, k from 1.
    std::size_t constantLine(std::size_t k) const { return 3 + k; }
    std::size_t listedLine(std::size_t k) const { return listedKeywordLine() + k; }
    std::size_t intermediateLine(std::size_t k) const { return intermediateKeywordLine() + k; }
    std::size_t stateLine(std::size_t q) const { return stateKeywordLine() + 2 * q - 1; }
    std::size_t rateLine(std::size_t q) const { return stateKeywordLine() + 2 * q; }

    SimulationModel& model_;
    const std::string_view decimalSeparator_;
    const std::vector<std::string> lines_;
    const std::vector<int> section_;
    std::size_t np_ = 0, nLF_ = 0, nv_ = 0, ns_ = 0;
};

void emptyModel(SimulationModel& m) {
    finalizearrays(m);
    m.np = m.nLF = m.nv = m.ns = 0;
}

LoadOutcome failedLoad(SimulationModel& model, Message message, FailurePlace place = {},
                       std::string tail = {}) {
    emptyModel(model);
    LoadOutcome outcome;
    outcome.failure = message;
    outcome.place = std::move(place);
    outcome.tail = std::move(tail);
    return outcome;
}

}  // namespace

LoadOutcome loadModelLines(SimulationModel& model, const std::vector<std::string>& lines,
                           std::string_view decimalSeparator) {
    try {
        TextModelLoader(model, lines, decimalSeparator).load();
    } catch (const LoadFailure& failure) {
        return failedLoad(model, failure.message,
                          failure.index < lines.size()
                              ? linePlace(failure.index, lines[failure.index])
                              : FailurePlace{},
                          failure.tail);
    } catch (const std::exception&) {
        return failedLoad(model, Message::LoiTepMoHinh);
    }
    return {};
}

LoadOutcome loadModelFile(SimulationModel& model, std::span<const std::uint8_t> file,
                          std::string_view decimalSeparator) {
    std::vector<std::string> lines;
    try {
        lines = readPtmLines(file);
    } catch (const EReadError&) {
        return failedLoad(model, Message::LoiTepMoHinh);
    } catch (const std::bad_alloc&) {
        return failedLoad(model, Message::LoiTepMoHinh);
    }
    return loadModelLines(model, lines, decimalSeparator);
}

}  // namespace tavo

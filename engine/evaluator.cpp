#include "engine/evaluator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "engine/formula_functions.h"
#include "engine/numbers.h"
#include "engine/text_utils.h"

namespace tavo {

namespace {

[[noreturn]] void fail(Message message) {
    throw EvalFailure{message};
}

constexpr std::size_t npos = std::string_view::npos;

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

// The sign pair rules: "+-" and "-+" give "-", "--" gives "+"; "++" stays.
char combinedSign(char a, char b) {
    if (a == '+' && b == '-') return '-';
    if (a == '-' && b == '-') return '+';
    if (a == '-' && b == '+') return '-';
    return 0;
}

// The left operand of "*" or "/" starts after the last sign before the operator, or at
// that sign when it is a "-" directly after another sign, so that it keeps its minus.
std::size_t leftOperandStart(std::string_view before) {
    const std::size_t sign = before.find_last_of("+-");
    if (sign == npos) return 0;
    const bool keepsMinus = before[sign] == '-' && sign > 0 && isSign(before[sign - 1]);
    return keepsMinus ? sign : sign + 1;
}

// The right operand runs to the next operator, but its own first character never ends it,
// so that 2*-3 has the operand -3.
std::size_t rightOperandEnd(std::string_view text, std::size_t start) {
    const std::size_t end = start < text.size() ? text.find_first_of("+-*/", start + 1) : npos;
    return end == npos ? text.size() : end;
}

double productOrQuotient(double a, char op, double b) {
    double value = 0;
    if (op == '*') {
        value = a * b;
    } else {
        if (b == 0) fail(Message::LoiBieuThucDaiSo);
        value = a / b;
    }
    if (!std::isfinite(value)) fail(Message::LoiBieuThucDaiSo);
    return value;
}

// Sign pairs are combined until none is left, the leftmost first. In place: the text
// only shrinks, so what is written never overtakes what is still to be read.
void combineSignPairs(std::string& text) {
    std::size_t length = 0;
    for (char c : text) {
        text[length++] = c;
        while (length >= 2) {
            const char combined = combinedSign(text[length - 2], text[length - 1]);
            if (combined == 0) break;
            --length;
            text[length - 1] = combined;
        }
    }
    text.resize(length);
}

std::vector<std::size_t> occurrences(std::string_view text, std::string_view word,
                                     std::size_t from) {
    std::vector<std::size_t> found;
    for (std::size_t p = text.find(word, from); p != npos; p = text.find(word, p + 1))
        found.push_back(p);
    return found;
}

// The positions of one keyword ("if", "then" or "else") in the text, in order, with a fast
// "first unmatched one at or after" query. It is a skip list kept as a disjoint-set forest
// over the indices: an unmatched index is its own root, a matched one links to its right
// neighbour, and the extra index pos_.size() is the root past the end. The root of an index
// is thus the first unmatched keyword at or after it; find() compresses the path it
// follows, so a run of matched keywords is crossed once instead of at every query.
class Keywords {
  public:
    explicit Keywords(std::vector<std::size_t> positions)
        : pos_(std::move(positions)), next_(pos_.size() + 1), remaining_(pos_.size()) {
        for (std::size_t i = 0; i < next_.size(); ++i) next_[i] = i;
    }
    static constexpr std::size_t none = npos;

    // Text position of the first unmatched keyword at or after `position`, or none.
    std::size_t firstAt(std::size_t position) {
        const auto it = std::lower_bound(pos_.begin(), pos_.end(), position);
        const std::size_t i = find(static_cast<std::size_t>(it - pos_.begin()));
        return i < pos_.size() ? pos_[i] : none;
    }
    void match(std::size_t position) {
        const auto i = static_cast<std::size_t>(
            std::lower_bound(pos_.begin(), pos_.end(), position) - pos_.begin());
        next_[i] = i + 1;
        --remaining_;
    }
    std::size_t remaining() const { return remaining_; }

  private:
    std::size_t find(std::size_t i) {
        std::size_t root = i;
        while (next_[root] != root) root = next_[root];
        while (next_[i] != root) {
            const std::size_t up = next_[i];
            next_[i] = root;
            i = up;
        }
        return root;
    }
    std::vector<std::size_t> pos_;
    std::vector<std::size_t> next_;
    std::size_t remaining_;
};

// The "else" that belongs to the first "then" when the then-part holds nested
// if-expressions: the keywords are matched from the inside out.
std::size_t matchNestedElse(std::string_view text, std::size_t after, long& steps) {
    Keywords ifs(occurrences(text, "if", after));
    Keywords thens(occurrences(text, "then", after));
    Keywords elses(occurrences(text, "else", after));
    std::size_t cursor = after;
    while (ifs.remaining() > 0 || thens.remaining() > 0) {
        if (++steps > kMaxMatchingSteps) fail(Message::LoiCongThuc);
        const std::size_t i = ifs.firstAt(cursor);
        const std::size_t t = thens.firstAt(cursor);
        const std::size_t e = elses.firstAt(cursor);
        if (i == Keywords::none || t == Keywords::none || e == Keywords::none)
            fail(Message::LoiBieuThucLoGic);
        const bool ordered = i < t && t < e;
        if (ordered && ifs.firstAt(t + 1) > e && thens.firstAt(t + 1) > e) {
            ifs.match(i);
            thens.match(t);
            elses.match(e);
            cursor = after;
        } else {
            cursor = std::min({i, t, e}) + 1;
        }
    }
    const std::size_t e = elses.firstAt(after);
    if (e == Keywords::none) fail(Message::LoiBieuThucLoGic);
    return e;
}

const char* truthWord(bool truth) {
    return truth ? "true" : "false";
}

// Replaces every bracket group of `text`, innermost first and left to right, by what
// `reduceGroup(before, inner)` appends to the text before the group; `inner` is the
// group without its brackets. A stack of the open brackets gives this order in one pass.
template <typename ReduceGroup>
std::string reduceBracketGroups(std::string_view text, ReduceGroup&& reduceGroup) {
    std::string out;
    out.reserve(text.size() + 16);
    std::string inner;
    std::vector<std::size_t> opens;
    for (char c : text) {
        if (c == '(') {
            opens.push_back(out.size());
            out += c;
        } else if (c == ')' && !opens.empty()) {
            const std::size_t open = opens.back();
            opens.pop_back();
            inner.assign(out, open + 1);
            out.resize(open);
            reduceGroup(out, std::string_view(inner));
        } else {
            out += c;
        }
    }
    if (!opens.empty()) fail(Message::LoiBieuThucTrongNgoac);
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Names

NameTable::NameTable(const SimulationModel& m) : model_(m) {
    names_.try_emplace("runstep", Slot{Kind::Runstep, nullptr, 0});
    names_.try_emplace("time", Slot{Kind::Time, nullptr, 0});
    names_.try_emplace("starttime", Slot{Kind::StartTime, nullptr, 0});
    names_.try_emplace("endtime", Slot{Kind::EndTime, nullptr, 0});
    names_.try_emplace("timestep", Slot{Kind::TimeStep, nullptr, 0});
    const auto addSeries = [this](const ArrayOfStr& names, const AofTRealArray& values,
                                  std::size_t count) {
        for (std::size_t k = 1; k <= count && k < names.size() && k < values.size(); ++k) {
            if (!names[k].empty()) names_.try_emplace(names[k], Slot{Kind::Series, &values[k], 0});
        }
    };
    addSeries(m.statename, m.statevalue, m.ns);
    addSeries(m.ratename, m.ratevalue, m.ns);
    addSeries(m.LFName, m.LFValue, m.nLF);
    for (std::size_t k = 1; k <= m.np && k < m.paramname.size() && k < m.paramvalue.size(); ++k) {
        if (!m.paramname[k].empty())
            names_.try_emplace(m.paramname[k], Slot{Kind::Constant, nullptr, k});
    }
    addSeries(m.varparamname, m.varparamvalue, m.nv);
}

const NameTable::Slot* NameTable::find(std::string_view name) const {
    const auto it = names_.find(name);
    return it == names_.end() ? nullptr : &it->second;
}

bool NameTable::lookup(std::string_view name, double& value) const {
    const Slot* slot = find(name);
    if (!slot) return false;
    value = valueOf(*slot);
    return true;
}

// ---------------------------------------------------------------------------------------
// Pure text operations

std::string stripbrackets(std::string_view text) {
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        return std::string(text.substr(1, text.size() - 2));
    return std::string(text);
}

Group findinnermostgroup(std::string_view text) {
    std::size_t open = npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            open = i;
        } else if (text[i] == ')' && open != npos) {
            return {open, i - open + 1};
        }
    }
    fail(Message::LoiBieuThucTrongNgoac);
}

bool haslogicaloperator(std::string_view text) {
    return contains(text, "and") || contains(text, "or") || contains(text, "xor");
}

bool evaluatelogical(std::string_view text) {
    enum class Op { None, And, Or, Xor };
    bool result = false;
    Op pending = Op::None;
    std::size_t start = 0;
    const auto combine = [&](std::string_view operand) {
        const bool value = operand == "true";
        switch (pending) {
            case Op::None:
                result = value;
                break;
            case Op::And:
                result = result && value;
                break;
            case Op::Or:
                result = result || value;
                break;
            case Op::Xor:
                result = result != value;
                break;
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        Op op = Op::None;
        std::size_t length = 0;
        if (text.compare(i, 2, "or") == 0) {
            op = Op::Or;
            length = 2;
        } else if (text.compare(i, 3, "and") == 0) {
            op = Op::And;
            length = 3;
        } else if (text.compare(i, 3, "xor") == 0) {
            op = Op::Xor;
            length = 3;
        }
        if (op == Op::None) {
            ++i;
            continue;
        }
        combine(text.substr(start, i - start));
        pending = op;
        i += length;
        start = i;
    }
    combine(text.substr(start));
    return result;
}

IfParts splitifthenelse(std::string_view text, long& steps) {
    const std::size_t thenPos = text.find("then");
    if (thenPos == npos || thenPos == 0) fail(Message::LoiBieuThucLoGic);
    const std::size_t ifPos = text.rfind("if", thenPos - 1);
    if (ifPos == npos) fail(Message::LoiBieuThucLoGic);
    const std::size_t after = thenPos + 4;
    const std::size_t firstIf = text.find("if", after);
    const std::size_t firstElse = text.find("else", after);
    if (firstElse == npos) fail(Message::LoiBieuThucLoGic);
    const std::size_t elsePos =
        (firstIf == npos || firstElse < firstIf) ? firstElse : matchNestedElse(text, after, steps);
    return IfParts{stripbrackets(text.substr(ifPos + 2, thenPos - ifPos - 2)),
                   stripbrackets(text.substr(after, elsePos - after)),
                   stripbrackets(text.substr(elsePos + 4))};
}

// ---------------------------------------------------------------------------------------
// Evaluator

EvalResult Evaluator::evaluateformula(std::string_view formula) {
    reductions_ = 0;
    matchingSteps_ = 0;
    try {
        std::string text = removespaces(lowerAscii(formula));
        if (text.empty()) fail(Message::LoiCongThuc);
        if (text.size() > kMaxFormulaLength && utf16Length(text) > kMaxFormulaLength)
            fail(Message::LoiCongThuc);
        return {true, evaluate(std::move(text)), Message::LoiCongThuc};
    } catch (const EvalFailure& failure) {
        return {false, 0, failure.message};
    } catch (const std::bad_alloc&) {
        return {false, 0, Message::LoiCongThuc};
    }
}

double Evaluator::evaluate(std::string text) {
    while (text.find("if(") != npos) {
        countReduction();
        IfParts parts = splitifthenelse(text, matchingSteps_);
        text =
            conditionHolds(parts.condition) ? std::move(parts.thenpart) : std::move(parts.elsepart);
    }
    return plainFormula(text);
}

void Evaluator::countReduction() {
    if (++reductions_ > kMaxConditionReductions) fail(Message::LoiCongThuc);
}

void Evaluator::writeNumber(std::string& text, double value) {
    const auto number = fourDecimalText(value);
    if (!number) fail(Message::LoiCongThuc);
    text += *number;
}

// A function whose name ends `before` takes the value as its argument; otherwise the
// value stands where its group stood.
void Evaluator::writeGroupValue(std::string& before, double value) const {
    if (!applyfunction(before, value)) writeNumber(before, value);
}

double Evaluator::plainFormula(std::string_view formula) {
    const std::string rest = reduceBracketGroups(
        reducemod(formula), [this](std::string& before, std::string_view inner) {
            writeGroupValue(before, evaluatearithmetic(inner));
        });
    return evaluatearithmetic(rest);
}

bool Evaluator::conditionHolds(std::string_view condition) {
    std::string rest = reduceBracketGroups(reducemod(condition),
                                           [this](std::string& before, std::string_view inner) {
                                               countReduction();
                                               reduceConditionGroup(before, inner);
                                           });
    if (haslogicaloperator(rest)) {
        countReduction();
        rest = truthWord(evaluatelogical(rest));
    }
    if (rest.find_first_of("=<>") != npos) {
        countReduction();
        rest = truthWord(evaluaterelation(rest));
    }
    return rest == "true";
}

std::optional<bool> Evaluator::groupTruth(std::string_view inner) const {
    if (haslogicaloperator(inner)) return evaluatelogical(inner);
    if (inner == "true" || inner == "false") return inner == "true";
    if (inner.find_first_of("=<>") != npos) return evaluaterelation(inner);
    return std::nullopt;
}

// A group of a condition becomes "true" or "false", negated by a "not" written just before
// it; an arithmetic group becomes its value.
void Evaluator::reduceConditionGroup(std::string& before, std::string_view inner) const {
    const std::optional<bool> truth = groupTruth(inner);
    if (!truth) {
        writeGroupValue(before, evaluatearithmetic(inner));
        return;
    }
    bool holds = *truth;
    if (endsWith(before, "not")) {
        before.resize(before.size() - 3);
        holds = !holds;
    }
    before += truthWord(holds);
}

std::string Evaluator::reducemod(std::string_view text) const {
    constexpr std::string_view kMod = ")mod(";
    std::size_t p = text.find(kMod);
    if (p == npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    for (; p != npos; p = text.find(kMod, i)) {
        out.append(text, i, p - i);
        const std::size_t open = out.rfind('(');
        if (open == npos) fail(Message::LoiCongThuc);
        const std::size_t rightStart = p + kMod.size();
        const std::size_t close = text.find(')', rightStart);
        if (close == npos) fail(Message::LoiCongThuc);
        const double a = evaluatearithmetic(std::string_view(out).substr(open + 1));
        const double b = evaluatearithmetic(text.substr(rightStart, close - rightStart));
        const std::optional<std::int32_t> result = formulaModulo(a, b);
        if (!result) fail(Message::LoiCongThuc);
        out.resize(open);
        out += std::to_string(*result);
        i = close + 1;
    }
    out.append(text, i, npos);
    return out;
}

bool Evaluator::applyfunction(std::string& text, double value) const {
    for (const FormulaFunction& function : formulaFunctions()) {
        if (!endsWith(text, function.name)) continue;
        const double result = function.compute(value);
        if (!std::isfinite(result)) fail(Message::LoiTinhHamSo);
        text.resize(text.size() - function.name.size());
        writeNumber(text, result);
        return true;
    }
    return false;
}

double Evaluator::operandValue(std::string_view operand) const {
    if (const auto number = parseFormulaNumber(operand)) return *number;
    double value = 0;
    if (names_.lookup(operand, value)) return value;
    // A signed name, as the right operand of 2*-x: the name's value with that sign.
    if (operand.size() > 1 && isSign(operand[0]) && names_.lookup(operand.substr(1), value))
        return operand[0] == '-' ? -value : value;
    return 0;
}

double Evaluator::termValue(std::string_view term) const {
    if (const auto number = parseFormulaNumber(term)) return *number;
    double value = 0;
    if (names_.lookup(term, value)) return value;
    fail(Message::LoiBieuThucDaiSo);
}

double Evaluator::evaluatearithmetic(std::string_view text) const {
    std::string sum = reduceProducts(text);
    combineSignPairs(sum);
    return sumOfTerms(sum);
}

// Products and quotients, left to right, each replaced by its value.
std::string Evaluator::reduceProducts(std::string_view text) const {
    std::string out;  // the text before the operator, products already reduced
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    for (std::size_t p = text.find_first_of("*/"); p != npos; p = text.find_first_of("*/", i)) {
        out.append(text, i, p - i);
        const std::size_t leftStart = leftOperandStart(out);
        const std::size_t rightStart = p + 1;
        const std::size_t rightEnd = rightOperandEnd(text, rightStart);
        const double a = operandValue(std::string_view(out).substr(leftStart));
        const double b = operandValue(text.substr(rightStart, rightEnd - rightStart));
        out.resize(leftStart);
        writeNumber(out, productOrQuotient(a, text[p], b));
        i = rightEnd;
    }
    out.append(text, i, npos);
    return out;
}

double Evaluator::sumOfTerms(std::string_view sum) const {
    char termSign = '+';
    if (!sum.empty() && isSign(sum[0])) {
        termSign = sum[0];
        sum.remove_prefix(1);
    }
    double total = 0;
    while (true) {
        const std::size_t next = sum.find_first_of("+-");
        const double term = termValue(sum.substr(0, next));
        total = termSign == '-' ? total - term : total + term;
        if (next == npos) break;
        termSign = sum[next];
        sum.remove_prefix(next + 1);
    }
    if (!std::isfinite(total)) fail(Message::LoiBieuThucDaiSo);
    return total;
}

bool Evaluator::evaluaterelation(std::string_view text) const {
    const std::size_t p = text.find_first_of("=<>");
    if (p == npos) fail(Message::LoiBieuThucTuongQuan);
    std::size_t length = 1;
    if (p + 1 < text.size() && (text[p + 1] == '=' || text[p + 1] == '>')) length = 2;
    const std::string_view op = text.substr(p, length);
    const std::string_view left = text.substr(0, p);
    const std::string_view right = text.substr(p + length);
    if (left == "true" || left == "false") {
        if (op == "=") return left == right;
        if (op == "<>") return left != right;
        return false;
    }
    // Both sides are sums, so an empty side fails as an empty sum does.
    const double a = evaluatearithmetic(left);
    const double b = evaluatearithmetic(right);
    if (op == "=") return a == b;
    if (op == "<>") return a != b;
    if (op == "<") return a < b;
    if (op == ">") return a > b;
    if (op == "<=") return a <= b;
    if (op == ">=") return a >= b;
    return false;
}

}  // namespace tavo

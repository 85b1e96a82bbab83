#include "evaluator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "numbers.h"
#include "text_utils.h"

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

std::vector<std::size_t> occurrences(std::string_view text, std::string_view word,
                                     std::size_t from) {
    std::vector<std::size_t> found;
    for (std::size_t p = text.find(word, from); p != npos; p = text.find(word, p + 1))
        found.push_back(p);
    return found;
}

// Keyword positions of one kind with a fast "next unmatched at or after" query.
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

double functionValue(std::string_view name, double x) {
    const auto bad = [] { fail(Message::LoiTinhHamSo); };
    double r = 0;
    if (name == "arctan") {
        r = std::atan(x);
    } else if (name == "arcsin") {
        const double d = 1 - x * x;
        if (d < 0) bad();
        const double root = std::sqrt(d);
        if (root == 0) bad();
        r = std::atan(x / root);
    } else if (name == "arccos") {
        const double d = 1 - x * x;
        if (d < 0 || x == 0) bad();
        r = std::atan(std::sqrt(d) / x);
    } else if (name == "trunc") {
        if (!(std::fabs(x) < 9223372036854775808.0)) bad();
        r = std::trunc(x);
    } else if (name == "sqrt") {
        if (x < 0) bad();
        r = std::sqrt(x);
    } else if (name == "cotg") {
        const double s = std::sin(x);
        if (s == 0) bad();
        r = std::cos(x) / s;
    } else if (name == "abs") {
        r = std::fabs(x);
    } else if (name == "sqr") {
        r = x * x;
    } else if (name == "exp") {
        r = std::exp(x);
    } else if (name == "sin") {
        r = std::sin(x);
    } else if (name == "cos") {
        r = std::cos(x);
    } else if (name == "int") {
        r = std::trunc(x);
    } else if (name == "log") {
        if (x <= 0) bad();
        r = std::log(x) / std::log(10.0);
    } else if (name == "tg") {
        const double c = std::cos(x);
        if (c == 0) bad();
        r = std::sin(x) / c;
    } else if (name == "ln") {
        if (x <= 0) bad();
        r = std::log(x);
    }
    if (!std::isfinite(r)) bad();
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Names

NameTable::NameTable(const SimulationModel& m) : model_(m) {
    names_.try_emplace("runstep", Ref{Kind::Runstep, nullptr, 0});
    names_.try_emplace("time", Ref{Kind::Time, nullptr, 0});
    names_.try_emplace("starttime", Ref{Kind::StartTime, nullptr, 0});
    names_.try_emplace("endtime", Ref{Kind::EndTime, nullptr, 0});
    names_.try_emplace("timestep", Ref{Kind::TimeStep, nullptr, 0});
    const auto addSeries = [this](const ArrayOfStr& names, const AofTRealArray& values,
                                  std::size_t count) {
        for (std::size_t k = 1; k <= count && k < names.size() && k < values.size(); ++k) {
            if (!names[k].empty()) names_.try_emplace(names[k], Ref{Kind::Series, &values[k], 0});
        }
    };
    addSeries(m.statename, m.statevalue, m.ns);
    addSeries(m.ratename, m.ratevalue, m.ns);
    addSeries(m.LFName, m.LFValue, m.nLF);
    for (std::size_t k = 1; k <= m.np && k < m.paramname.size() && k < m.paramvalue.size(); ++k) {
        if (!m.paramname[k].empty())
            names_.try_emplace(m.paramname[k], Ref{Kind::Constant, nullptr, k});
    }
    addSeries(m.varparamname, m.varparamvalue, m.nv);
}

bool NameTable::lookup(std::string_view name, double& value) const {
    const auto it = names_.find(name);
    if (it == names_.end()) return false;
    const Ref& ref = it->second;
    const std::size_t step = model_.runstep;
    switch (ref.kind) {
        case Kind::Runstep:
            value = static_cast<double>(model_.runstep);
            break;
        case Kind::Time:
            value = step < model_.time.size() ? model_.time[step] : 0;
            break;
        case Kind::StartTime:
            value = model_.starttime;
            break;
        case Kind::EndTime:
            value = model_.endtime;
            break;
        case Kind::TimeStep:
            value = model_.timestep;
            break;
        case Kind::Series:
            value = step < ref.series->size() ? (*ref.series)[step] : 0;
            break;
        case Kind::Constant:
            value = model_.paramvalue[ref.index];
            break;
    }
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
        countreduction();
        IfParts parts = splitifthenelse(text, matchingSteps_);
        text =
            conditionholds(parts.condition) ? std::move(parts.thenpart) : std::move(parts.elsepart);
    }
    return plainformula(text);
}

void Evaluator::countreduction() {
    if (++reductions_ > kMaxConditionReductions) fail(Message::LoiCongThuc);
}

void Evaluator::writenumber(std::string& text, double value) {
    const auto number = fourDecimalText(value);
    if (!number) fail(Message::LoiCongThuc);
    text += *number;
}

// Bracket groups are taken innermost first, left to right, which a stack of the open
// brackets gives in one pass; each group is replaced by its value where it stood.
double Evaluator::plainformula(std::string_view formula) {
    const std::string text = reducemod(formula);
    std::string out;
    out.reserve(text.size() + 16);
    std::vector<std::size_t> opens;
    for (char c : text) {
        if (c == '(') {
            opens.push_back(out.size());
            out += c;
        } else if (c == ')' && !opens.empty()) {
            const std::size_t p = opens.back();
            opens.pop_back();
            const double value = evaluatearithmetic(std::string_view(out).substr(p + 1));
            out.resize(p);
            if (!applyfunction(out, value)) writenumber(out, value);
        } else {
            out += c;
        }
    }
    if (!opens.empty()) fail(Message::LoiBieuThucTrongNgoac);
    return evaluatearithmetic(out);
}

bool Evaluator::conditionholds(std::string_view condition) {
    const std::string text = reducemod(condition);
    std::string out;
    out.reserve(text.size() + 16);
    std::vector<std::size_t> opens;
    for (char c : text) {
        if (c == '(') {
            opens.push_back(out.size());
            out += c;
            continue;
        }
        if (c != ')' || opens.empty()) {
            out += c;
            continue;
        }
        countreduction();
        const std::size_t p = opens.back();
        opens.pop_back();
        const std::string group = out.substr(p + 1);
        out.resize(p);
        bool truth = false;
        if (haslogicaloperator(group)) {
            truth = evaluatelogical(group);
        } else if (group == "true" || group == "false") {
            truth = group == "true";
        } else if (group.find_first_of("=<>") != npos) {
            truth = evaluaterelation(group);
        } else {
            const double value = evaluatearithmetic(group);
            if (!applyfunction(out, value)) writenumber(out, value);
            continue;
        }
        if (endsWith(out, "not")) {
            out.resize(out.size() - 3);
            truth = !truth;
        }
        out += truth ? "true" : "false";
    }
    if (!opens.empty()) fail(Message::LoiBieuThucTrongNgoac);
    if (haslogicaloperator(out)) {
        countreduction();
        out = evaluatelogical(out) ? "true" : "false";
    }
    if (out.find_first_of("=<>") != npos) {
        countreduction();
        out = evaluaterelation(out) ? "true" : "false";
    }
    return out == "true";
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
        constexpr double kInt64Limit = 9223372036854775808.0;
        if (!(std::fabs(a) < kInt64Limit) || !(std::fabs(b) < kInt64Limit))
            fail(Message::LoiCongThuc);
        const auto ia = static_cast<std::int64_t>(std::trunc(a));
        const auto ib = static_cast<std::int64_t>(std::trunc(b));
        if (ib == 0) fail(Message::LoiCongThuc);
        const std::int64_t remainder = ib == -1 ? 0 : ia % ib;
        const auto result = static_cast<std::int32_t>(static_cast<std::uint32_t>(remainder));
        out.resize(open);
        out += std::to_string(result);
        i = close + 1;
    }
    out.append(text, i, npos);
    return out;
}

bool Evaluator::applyfunction(std::string& text, double value) const {
    static constexpr std::array<std::string_view, 15> kFunctions = {
        "arctan", "arcsin", "arccos", "trunc", "sqrt", "cotg", "abs", "sqr",
        "exp",    "sin",    "cos",    "int",   "log",  "tg",   "ln"};
    for (std::string_view name : kFunctions) {
        if (!endsWith(text, name)) continue;
        if ((name == "sin" && endsWith(text, "arcsin")) ||
            (name == "cos" && endsWith(text, "arccos")) || (name == "tg" && endsWith(text, "cotg")))
            continue;
        const double result = functionValue(name, value);
        text.resize(text.size() - name.size());
        writenumber(text, result);
        return true;
    }
    return false;
}

double Evaluator::operandvalue(std::string_view operand) const {
    if (const auto number = parseFormulaNumber(operand)) return *number;
    double value = 0;
    if (names_.lookup(operand, value)) return value;
    // A signed name, as the right operand of 2*-x: the name's value with that sign.
    if (operand.size() > 1 && isSign(operand[0]) && names_.lookup(operand.substr(1), value))
        return operand[0] == '-' ? -value : value;
    return 0;
}

double Evaluator::termvalue(std::string_view term) const {
    if (const auto number = parseFormulaNumber(term)) return *number;
    double value = 0;
    if (names_.lookup(term, value)) return value;
    fail(Message::LoiBieuThucDaiSo);
}

double Evaluator::evaluatearithmetic(std::string_view text) const {
    // Products and quotients, left to right; `out` is the text before the operator.
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    for (std::size_t p = text.find_first_of("*/"); p != npos; p = text.find_first_of("*/", i)) {
        out.append(text, i, p - i);
        const std::size_t sign = out.find_last_of("+-");
        std::size_t leftStart = 0;
        if (sign != npos) {
            const bool keepsMinus = out[sign] == '-' && sign > 0 && isSign(out[sign - 1]);
            leftStart = keepsMinus ? sign : sign + 1;
        }
        const std::size_t rightStart = p + 1;
        std::size_t rightEnd =
            rightStart < text.size() ? text.find_first_of("+-*/", rightStart + 1) : npos;
        if (rightEnd == npos) rightEnd = text.size();
        const double a = operandvalue(std::string_view(out).substr(leftStart));
        const double b = operandvalue(text.substr(rightStart, rightEnd - rightStart));
        double value = 0;
        if (text[p] == '*') {
            value = a * b;
        } else {
            if (b == 0) fail(Message::LoiBieuThucDaiSo);
            value = a / b;
        }
        if (!std::isfinite(value)) fail(Message::LoiBieuThucDaiSo);
        out.resize(leftStart);
        writenumber(out, value);
        i = rightEnd;
    }
    out.append(text, i, npos);

    // Sign pairs, the leftmost first.
    std::string signs;
    signs.reserve(out.size());
    for (char c : out) {
        signs += c;
        while (signs.size() >= 2) {
            const char combined = combinedSign(signs[signs.size() - 2], signs.back());
            if (combined == 0) break;
            signs.pop_back();
            signs.back() = combined;
        }
    }

    // The sum.
    std::string_view sum = signs;
    char termSign = '+';
    if (!sum.empty() && isSign(sum[0])) {
        termSign = sum[0];
        sum.remove_prefix(1);
    }
    double total = 0;
    while (true) {
        const std::size_t next = sum.find_first_of("+-");
        const double term = termvalue(sum.substr(0, next));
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
    if (left.empty() || right.empty()) fail(Message::LoiBieuThucTuongQuan);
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

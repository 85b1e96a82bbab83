#include "engine/formula_compiler.h"

#include <bit>
#include <cstdint>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/formula_functions.h"
#include "engine/numbers.h"
#include "engine/text_utils.h"

namespace tavo {

namespace {

// A written-back number and a written-back truth word, each standing as one character.
constexpr char kValueMark = '\x01';
constexpr char kTruthMark = '\x02';
constexpr std::size_t npos = std::string::npos;

// Thrown where the compiler cannot prove the rewriting's meaning: the formula gets no
// program.
struct Unsupported {};

bool isMark(char c) {
    return c == kValueMark || c == kTruthMark;
}

bool isOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}

// A character that may belong to a name or a function name.
bool isWordCharacter(char c) {
    return !isMark(c) && !isOperator(c) && c != '(' && c != ')' && c != '=' && c != '<' && c != '>';
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The working text of the rewriting, with the register that holds each mark's value.
//
// What a mark stands for never changes a decision taken from the characters: a number text
// holds digits, "." and "-", a truth word is "true" or "false"; neither can join its
// neighbours into "and", "or", "xor" or "not", into a comparison or into a function name
// (which the compiler checks where a name meets a mark), and a mark is never exactly
// "true" unless it is a truth mark.
class Skeleton {
  public:
    Skeleton() = default;
    explicit Skeleton(std::string_view literal) : text_(literal), registers_(literal.size(), 0) {}

    const std::string& text() const { return text_; }
    std::size_t size() const { return text_.size(); }
    char operator[](std::size_t i) const { return text_[i]; }
    std::uint32_t registerAt(std::size_t i) const { return registers_[i]; }
    bool isMarkOf(char mark) const { return text_.size() == 1 && text_[0] == mark; }

    void push(char c, std::uint32_t reg = 0) {
        text_ += c;
        registers_.push_back(reg);
    }
    void pushFrom(const Skeleton& other, std::size_t i) {
        push(other.text_[i], other.registers_[i]);
    }
    void append(std::string_view literal) {
        text_ += literal;
        registers_.resize(text_.size(), 0);
    }
    void resize(std::size_t size) {
        text_.resize(size);
        registers_.resize(size);
    }
    Skeleton slice(std::size_t from, std::size_t count = npos) const {
        Skeleton part;
        part.text_ = text_.substr(from, count);
        part.registers_.assign(
            registers_.begin() + static_cast<std::ptrdiff_t>(from),
            registers_.begin() + static_cast<std::ptrdiff_t>(from + part.text_.size()));
        return part;
    }
    static Skeleton mark(char mark, std::uint32_t reg) {
        Skeleton s;
        s.push(mark, reg);
        return s;
    }

  private:
    std::string text_;
    std::vector<std::uint32_t> registers_;
};

// A term of a sum: the register of its value and the sign before it.
struct Term {
    bool negative;
    std::uint32_t reg;
};

// What a sum's total is for.
enum class Use { Value, Group, Return, Modulo };

// One operand or term of a bracket-free sum: a mark, or a name or number of the formula,
// with the sign written before it right after "*" or "/".
struct Atom {
    bool isMark = false;
    std::uint32_t reg = 0;
    std::string_view word;
    bool negative = false;
};

class Compiler {
  public:
    explicit Compiler(const NameTable& names) : names_(names), program_(names.model()) {}

    FormulaProgram compile(std::string_view formula) {
        const std::string text = removespaces(lowerAscii(formula));
        if (text.empty() || text.size() > kLongestCompiledFormula) throw Unsupported{};
        if (text.find_first_of(std::string_view("\x01\x02", 2)) != npos) throw Unsupported{};
        evaluate(text, 0, 0);
        return std::move(program_);
    }

  private:
    // An if-expression becomes a jump over its then-part; each part ends in its own return.
    void evaluate(const std::string& text, long reductions, long matchingSteps) {
        if (text.find("if(") == npos) {
            plainFormula(text);
            return;
        }
        countReduction(reductions);
        IfParts parts;
        try {
            parts = splitifthenelse(text, matchingSteps);
        } catch (const EvalFailure&) {
            throw Unsupported{};
        }
        const std::uint32_t holds = condition(parts.condition, reductions);
        const std::size_t jump = program_.emit(ProgramOp::JumpIfFalse, 0, holds);
        evaluate(parts.thenpart, reductions, matchingSteps);
        program_.setJumpTarget(jump, program_.size());
        evaluate(parts.elsepart, reductions, matchingSteps);
    }

    static void countReduction(long& reductions) {
        if (++reductions > kMaxConditionReductions) throw Unsupported{};
    }

    void plainFormula(std::string_view text) {
        const Skeleton rest =
            reduceGroups(reduceMod(text), [this](Skeleton& before, const Skeleton& inner) {
                writeGroupValue(before, terms(inner));
            });
        sum(terms(rest), Use::Return);
    }

    std::uint32_t condition(std::string_view text, long& reductions) {
        Skeleton rest = reduceGroups(reduceMod(text), [&](Skeleton& before, const Skeleton& inner) {
            countReduction(reductions);
            reduceConditionGroup(before, inner);
        });
        if (haslogicaloperator(rest.text())) {
            countReduction(reductions);
            rest = Skeleton::mark(kTruthMark, logical(rest));
        }
        if (rest.text().find_first_of("=<>") != npos) {
            countReduction(reductions);
            rest = Skeleton::mark(kTruthMark, relation(rest));
        }
        if (rest.isMarkOf(kTruthMark)) return rest.registerAt(0);
        return constant(rest.text() == "true" ? 1 : 0);
    }

    // (a)mod(b) becomes a mark; its operands are sums of the formula's own characters.
    Skeleton reduceMod(std::string_view text) {
        constexpr std::string_view kMod = ")mod(";
        Skeleton out;
        std::size_t i = 0;
        for (std::size_t p = text.find(kMod); p != npos; p = text.find(kMod, i)) {
            out.append(text.substr(i, p - i));
            const std::size_t open = out.text().rfind('(');
            if (open == npos) throw Unsupported{};
            const std::size_t rightStart = p + kMod.size();
            const std::size_t close = text.find(')', rightStart);
            if (close == npos) throw Unsupported{};
            const Skeleton left = out.slice(open + 1);
            if (left.text().find_first_of(std::string_view("\x01\x02", 2)) != npos)
                throw Unsupported{};
            const std::uint32_t a = sum(terms(left), Use::Modulo);
            const std::uint32_t b =
                sum(terms(Skeleton(text.substr(rightStart, close - rightStart))), Use::Modulo);
            const std::uint32_t remainder = program_.addRegister();
            program_.emit(ProgramOp::Modulo, remainder, a, b);
            out.resize(open);
            out.push(kValueMark, remainder);
            i = close + 1;
        }
        out.append(text.substr(i));
        return out;
    }

    // Innermost groups first, left to right, as the rewriting takes them.
    template <typename Reduce>
    static Skeleton reduceGroups(const Skeleton& text, Reduce&& reduce) {
        Skeleton out;
        std::vector<std::size_t> opens;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '(') {
                opens.push_back(out.size());
                out.push('(');
            } else if (text[i] == ')' && !opens.empty()) {
                const std::size_t open = opens.back();
                opens.pop_back();
                const Skeleton inner = out.slice(open + 1);
                out.resize(open);
                reduce(out, inner);
            } else {
                out.pushFrom(text, i);
            }
        }
        if (!opens.empty()) throw Unsupported{};
        return out;
    }

    // A function whose name is the whole word before the group takes the group's value;
    // otherwise the value stands as a number where the group stood.
    void writeGroupValue(Skeleton& before, const std::vector<Term>& inner) {
        std::size_t start = before.size();
        while (start > 0 && isWordCharacter(before[start - 1])) --start;
        const std::string_view word = std::string_view(before.text()).substr(start);
        const bool afterMark = start > 0 && isMark(before[start - 1]);
        const auto functions = formulaFunctions();
        for (std::size_t f = 0; f < functions.size() && !word.empty(); ++f) {
            if (!endsWith(word, functions[f].name)) continue;
            if (functions[f].name.size() != word.size() || afterMark) throw Unsupported{};
            const std::uint32_t argument = sum(inner, Use::Value);
            const std::uint32_t result = program_.addRegister();
            program_.emit(ProgramOp::Function, result, argument, 0, static_cast<std::uint8_t>(f));
            before.resize(start);
            before.push(kValueMark, result);
            return;
        }
        // A mark and the word after it could end in a function name ("true" and "xp").
        if (!word.empty() && afterMark) throw Unsupported{};
        before.push(kValueMark, sum(inner, Use::Group));
    }

    void reduceConditionGroup(Skeleton& before, const Skeleton& inner) {
        const std::optional<std::uint32_t> truth = groupTruth(inner);
        if (!truth) {
            writeGroupValue(before, terms(inner));
            return;
        }
        std::uint32_t holds = *truth;
        if (endsWith(before.text(), "not")) {
            before.resize(before.size() - 3);
            const std::uint32_t negated = program_.addRegister();
            program_.emit(ProgramOp::Not, negated, holds);
            holds = negated;
        }
        before.push(kTruthMark, holds);
    }

    std::optional<std::uint32_t> groupTruth(const Skeleton& inner) {
        if (haslogicaloperator(inner.text())) return logical(inner);
        if (const auto word = truthWord(inner)) return word;
        if (inner.text().find_first_of("=<>") != npos) return relation(inner);
        return std::nullopt;
    }

    // The truth of a text that is exactly "true" or "false".
    std::optional<std::uint32_t> truthWord(const Skeleton& text) {
        if (text.isMarkOf(kTruthMark)) return text.registerAt(0);
        if (text.text() == "true") return constant(1);
        if (text.text() == "false") return constant(0);
        return std::nullopt;
    }

    // Operands joined by "or", "and" and "xor", strictly left to right; an operand holds
    // when its text is exactly "true".
    std::uint32_t logical(const Skeleton& text) {
        const std::string& t = text.text();
        std::optional<std::uint32_t> result;
        ProgramOp pending = ProgramOp::And;
        std::size_t start = 0;
        const auto combine = [&](const Skeleton& operand) {
            const std::uint32_t value = operandTruth(operand);
            if (!result) {
                result = value;
                return;
            }
            const std::uint32_t next = program_.addRegister();
            program_.emit(pending, next, *result, value);
            result = next;
        };
        std::size_t i = 0;
        while (i < t.size()) {
            std::size_t length = 0;
            ProgramOp op = ProgramOp::And;
            if (t.compare(i, 2, "or") == 0) {
                op = ProgramOp::Or;
                length = 2;
            } else if (t.compare(i, 3, "and") == 0) {
                length = 3;
            } else if (t.compare(i, 3, "xor") == 0) {
                op = ProgramOp::Xor;
                length = 3;
            }
            if (length == 0) {
                ++i;
                continue;
            }
            combine(text.slice(start, i - start));
            pending = op;
            i += length;
            start = i;
        }
        combine(text.slice(start));
        return *result;
    }

    std::uint32_t operandTruth(const Skeleton& operand) {
        if (operand.isMarkOf(kTruthMark)) return operand.registerAt(0);
        return constant(operand.text() == "true" ? 1 : 0);
    }

    std::uint32_t relation(const Skeleton& text) {
        const std::string& t = text.text();
        const std::size_t p = t.find_first_of("=<>");
        const std::size_t length = p + 1 < t.size() && (t[p + 1] == '=' || t[p + 1] == '>') ? 2 : 1;
        const std::string_view op = std::string_view(t).substr(p, length);
        const Skeleton left = text.slice(0, p);
        const Skeleton right = text.slice(p + length);
        if (const auto leftWord = truthWord(left)) {
            if (op != "=" && op != "<>") return constant(0);
            const auto rightWord = truthWord(right);
            if (!rightWord) return constant(op == "<>" ? 1 : 0);
            std::uint32_t equal = program_.addRegister();
            program_.emit(ProgramOp::Equal, equal, *leftWord, *rightWord);
            if (op == "=") return equal;
            const std::uint32_t differ = program_.addRegister();
            program_.emit(ProgramOp::Not, differ, equal);
            return differ;
        }
        // An empty side is an empty sum, which always fails: the rewriting reports it.
        if (left.size() == 0 || right.size() == 0) throw Unsupported{};
        const std::uint32_t a = sum(terms(left), Use::Value);
        const std::uint32_t b = sum(terms(right), Use::Value);
        static const std::map<std::string_view, Relation> kRelations = {
            {"=", Relation::Equal},   {"<>", Relation::NotEqual},  {"<", Relation::Less},
            {">", Relation::Greater}, {"<=", Relation::LessEqual}, {">=", Relation::GreaterEqual}};
        const auto it = kRelations.find(op);
        if (it == kRelations.end()) return constant(0);
        const std::uint32_t holds = program_.addRegister();
        program_.emit(ProgramOp::Compare, holds, a, b, static_cast<std::uint8_t>(it->second));
        return holds;
    }

    // The terms of a bracket-free sum with their signs; each product and quotient is written
    // back. Written back, a product's value may carry a "-" that the rewriting then joins to
    // the sign before it, or keeps in front of the next product's left operand; with one
    // operator between operands both give the product of the signed values, since the
    // four-decimal text of -x is "-" and the text of x.
    std::vector<Term> terms(const Skeleton& text) {
        const std::string& t = text.text();
        if (t.find_first_of(std::string_view("()\x02", 3)) != npos) throw Unsupported{};
        std::vector<Term> found;
        std::size_t i = 0;
        bool negative = false;
        if (!t.empty() && (t[0] == '+' || t[0] == '-')) negative = t[i++] == '-';
        while (true) {
            const Atom first = atom(text, i, false);
            std::uint32_t term = 0;
            if (i < t.size() && (t[i] == '*' || t[i] == '/')) {
                term = operandRegister(first);
                while (i < t.size() && (t[i] == '*' || t[i] == '/')) {
                    const ProgramOp op = t[i++] == '*' ? ProgramOp::Product : ProgramOp::Quotient;
                    const std::uint32_t right = operandRegister(atom(text, i, true));
                    const std::uint32_t product = program_.addRegister();
                    program_.emit(op, product, term, right);
                    term = product;
                }
            } else {
                term = termRegister(first);
            }
            found.push_back({negative, term});
            if (i == t.size()) return found;
            negative = t[i++] == '-';
        }
    }

    // The total starts at 0 and takes each term in order, unrounded. Where the total goes
    // decides what is left to check: a group's value is rounded (which refuses what is not
    // finite), mod refuses it too, a returned value is checked by the return.
    std::uint32_t sum(const std::vector<Term>& terms, Use use) {
        const Term& first = terms.front();
        if (terms.size() == 1 && !first.negative) {
            switch (use) {
                case Use::Group: {
                    const std::uint32_t rounded = program_.addRegister();
                    program_.emit(ProgramOp::Group, rounded, first.reg);
                    return rounded;
                }
                case Use::Return:
                    program_.emit(ProgramOp::Return, 0, first.reg);
                    return 0;
                case Use::Modulo:
                    return first.reg;
                case Use::Value:
                    break;
            }
        }
        const std::uint8_t last = use == Use::Group ? kRounded : use == Use::Value ? kChecked : 0;
        std::uint32_t total = 0;
        const auto folded = constantValue(first.reg);
        if (terms.size() > 1 && folded) {
            total = constant(first.negative ? 0.0 - *folded : 0.0 + *folded);
        } else {
            total = program_.addRegister();
            const std::uint8_t flags =
                (first.negative ? kNegated : 0) | (terms.size() == 1 ? (last & kChecked) : 0);
            program_.emit(ProgramOp::SumFirst, total, first.reg, 0, flags);
            if (terms.size() == 1 && use == Use::Group) {
                const std::uint32_t rounded = program_.addRegister();
                program_.emit(ProgramOp::Group, rounded, total);
                total = rounded;
            }
        }
        for (std::size_t k = 1; k < terms.size(); ++k) {
            const std::uint32_t next = program_.addRegister();
            program_.emit(terms[k].negative ? ProgramOp::Subtract : ProgramOp::Add, next, total,
                          terms[k].reg, k + 1 == terms.size() ? last : 0);
            total = next;
        }
        if (use == Use::Return) program_.emit(ProgramOp::Return, 0, total);
        return total;
    }

    // The operand or term at `i`, which it passes. A mark stands alone between operators; a
    // word touches no mark; a "-" may stand only before a word right after "*" or "/".
    static Atom atom(const Skeleton& text, std::size_t& i, bool afterProduct) {
        const std::string& t = text.text();
        if (i >= t.size()) throw Unsupported{};
        if (t[i] == kValueMark) {
            Atom mark{true, text.registerAt(i), {}, false};
            ++i;
            if (i < t.size() && !isOperator(t[i])) throw Unsupported{};
            return mark;
        }
        Atom word;
        if (afterProduct && t[i] == '-') {
            word.negative = true;
            ++i;
        }
        std::size_t end = i;
        while (end < t.size() && !isOperator(t[end]) && !isMark(t[end])) ++end;
        if (end == i || (end < t.size() && isMark(t[end]))) throw Unsupported{};
        word.word = std::string_view(t).substr(i, end - i);
        i = end;
        return word;
    }

    // An operand of "*" or "/": a number, a name, a name with the sign before it, or 0.
    std::uint32_t operandRegister(const Atom& a) {
        if (a.isMark) return a.reg;
        std::string operand(a.negative ? "-" : "");
        operand += a.word;
        if (const auto number = parseFormulaNumber(operand)) return constant(*number);
        if (const NameTable::Slot* slot = names_.find(operand)) return load(slot);
        if (a.negative) {
            if (const NameTable::Slot* slot = names_.find(a.word)) {
                const std::uint32_t negated = program_.addRegister();
                program_.emit(ProgramOp::Negate, negated, load(slot));
                return negated;
            }
        }
        return constant(0);
    }

    // A term of the sum: a number or a name; anything else always fails.
    std::uint32_t termRegister(const Atom& a) {
        if (a.isMark) return a.reg;
        if (const auto number = parseFormulaNumber(a.word)) return constant(*number);
        if (const NameTable::Slot* slot = names_.find(a.word)) return load(slot);
        throw Unsupported{};
    }

    std::uint32_t constant(double value) {
        const auto [it, added] = constants_.try_emplace(std::bit_cast<std::uint64_t>(value), 0);
        if (added) {
            it->second = program_.addRegister(value);
            constantValues_.emplace(it->second, value);
        }
        return it->second;
    }

    std::optional<double> constantValue(std::uint32_t reg) const {
        const auto it = constantValues_.find(reg);
        if (it == constantValues_.end()) return std::nullopt;
        return it->second;
    }

    std::uint32_t load(const NameTable::Slot* slot) {
        const auto [it, added] = loads_.try_emplace(slot, 0);
        if (added) it->second = program_.addLoad(*slot);
        return it->second;
    }

    const NameTable& names_;
    FormulaProgram program_;
    std::map<std::uint64_t, std::uint32_t> constants_;
    std::map<std::uint32_t, double> constantValues_;
    std::map<const NameTable::Slot*, std::uint32_t> loads_;
};

}  // namespace

std::optional<FormulaProgram> compileFormula(std::string_view formula, const NameTable& names) {
    try {
        return Compiler(names).compile(formula);
    } catch (const Unsupported&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace tavo

#include "diagram/exchange.h"

#include "diagram/names.h"
#include "engine/text_utils.h"

namespace tavo {

namespace {

bool isDelimiter(char c) {
    switch (c) {
        case '+':
        case '-':
        case '*':
        case '=':
        case '/':
        case '(':
        case ')':
            return true;
        default:
            return false;
    }
}

TElement& elementAt(Diagram& d, std::int32_t index) {
    return d.Elements[static_cast<std::size_t>(index)];
}

void renameInElement(Diagram& d, std::int32_t index, const std::string& oldName,
                     const std::string& newName) {
    if (!d.hasElement(index)) return;
    TElement& e = elementAt(d, index);
    e.Equation = renameInFormula(e.Equation, oldName, newName);
}

void writeTexts(TElement& e, const TypedElement& typed) {
    e.Name = typed.Name;
    e.VarName = normalName(typed.VarName);
    switch (e.kind()) {
        case ElementKind::State:
            e.InitialValue = typed.InitialValue;
            e.Equation = normalName(typed.Equation);
            break;
        case ElementKind::Intermediate:
            e.Equation = normalName(typed.Equation);
            break;
        case ElementKind::Constant:
            e.InitialValue = typed.InitialValue;
            break;
        case ElementKind::Listed:
            e.LFCalc = typed.LFCalc;
            e.LFtime = typed.LFtime;
            e.LFvalue = typed.LFvalue;
            break;
        case ElementKind::Unknown:
            break;
    }
}

}  // namespace

std::string normalName(std::string_view typed) {
    return lowerAscii(removespaces(typed));
}

bool IsWholeName(std::size_t before, std::size_t after, std::string_view text) {
    const bool left = before == 0 || (before <= text.size() && isDelimiter(text[before - 1]));
    if (!left) return false;
    if (after == text.size() + 1) return true;
    if (after == 0 || after > text.size()) return false;
    if (isDelimiter(text[after - 1])) return true;
    const std::string_view pair = text.substr(after - 1, 2);
    return pair == ">=" || pair == "<=";
}

std::string renameInFormula(std::string_view formula, std::string_view oldName,
                            std::string_view newName) {
    if (oldName.empty()) return std::string(formula);
    std::string rest(formula);
    std::string done;
    for (std::size_t p = rest.find(oldName); p != std::string::npos; p = rest.find(oldName)) {
        std::size_t scanned = p + oldName.size();
        if (IsWholeName(p, p + oldName.size() + 1, rest)) {
            rest.replace(p, oldName.size(), newName);
            scanned = p + newName.size();
        }
        done.append(rest, 0, scanned);
        rest.erase(0, scanned);
    }
    return done + rest;
}

WriteBack writeBackElement(Diagram& d, std::int32_t ESTT, const TypedElement& typed,
                           const ClashPrefixes& prefixes) {
    WriteBack result;
    if (!d.hasElement(ESTT)) return result;
    if (trungtenbien(d, typed.VarName, ESTT, prefixes.variable, result.message)) {
        result.clash = NameClash::VariableName;
        result.clashing = sameVarName(d, typed.VarName, ESTT);
        return result;
    }
    if (trungtenyeuto(d, typed.Name, ESTT, prefixes.element, result.message)) {
        result.clash = NameClash::ElementName;
        result.clashing = sameName(d, typed.Name, ESTT);
        return result;
    }
    result.message.clear();

    TElement& e = elementAt(d, ESTT);
    const std::string previous = lowerAscii(e.VarName);
    writeTexts(e, typed);
    d.Modified = true;
    result.written = true;
    if (e.VarName == previous) return result;

    const std::string renamed = e.VarName;
    if (e.kind() == ElementKind::State) renameInElement(d, ESTT, previous, renamed);
    const std::vector<std::int32_t> influenced = elementAt(d, ESTT).OutVar;
    for (std::int32_t target : influenced) renameInElement(d, target, previous, renamed);
    return result;
}

}  // namespace tavo

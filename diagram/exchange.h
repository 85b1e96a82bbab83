#pragma once
// What the element dialogs' exchange decides without a window: the normal forms written
// back, the two name checks before anything is written, and a changed variable name carried
// into the formulas of the elements the edited one influences.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/diagram.h"

namespace tavo {

// A variable name or formula as stored: every blank removed, A to Z made small.
std::string normalName(std::string_view typed);

// Whether an occurrence of a name is delimited on both sides. `before` is the 1-based
// position of the character just before it (0 at the start of `text`), `after` the
// position just behind it. Left delimiters are + - * = / ( ); right ones the same, the end
// of the text, and the pairs ">=" and "<=".
// Positions count UTF-8 bytes: every delimiter is ASCII, and no ASCII byte is part of a
// longer character, so the answer is the same as when counting characters.
bool IsWholeName(std::size_t before, std::size_t after, std::string_view text);

// The formula with every whole-name occurrence of `oldName` replaced by `newName`, scanning
// left to right; an occurrence found at the start of the part not yet scanned counts as
// starting the text. An empty `oldName` changes nothing.
std::string renameInFormula(std::string_view formula, std::string_view oldName,
                            std::string_view newName);

// The dialog's texts as the user left them (names and formulas not yet normalised).
struct TypedElement {
    std::string Name;
    std::string VarName;
    std::string InitialValue;  // state and constant
    std::string Equation;      // state and intermediate
    std::string LFCalc;        // listed: three characters "+" or "-"
    std::vector<double> LFtime;
    std::vector<double> LFvalue;

    bool operator==(const TypedElement&) const = default;
};

// The beginnings of the two clash messages, in the current language.
struct ClashPrefixes {
    std::string variable;  // "Trùng tên với biến: "
    std::string element;   // "Trùng tên với yếu tố: "
};

// Which of the two names was refused.
enum class NameClash { None, VariableName, ElementName };

struct WriteBack {
    bool written = false;
    std::string message;  // the clash message when nothing was written
    NameClash clash = NameClash::None;
    std::vector<std::int32_t> clashing;  // the elements that already have the name
};

// Checks the typed variable name, then the element name, against every other element; on
// a clash returns its message and leaves the diagram as it was. Otherwise writes the texts
// back in their normal forms, marks the diagram modified and, when the variable name
// changed, renames it in the element's own formula (a state's) and in the formulas of the
// elements it influences, in OutVar order. Formulas are stored in small letters, so the
// previous name is looked for with A to Z made small: a name never edited since the element
// was placed ("Var2") is found as the "var2" its users' formulas hold.
WriteBack writeBackElement(Diagram& d, std::int32_t ESTT, const TypedElement& typed,
                           const ClashPrefixes& prefixes);

}  // namespace tavo

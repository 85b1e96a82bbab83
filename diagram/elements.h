#pragma once
// The records of a simulation diagram: its elements, its connections and the four kind
// codes. Elements are referred to by their index in the element list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavo {

inline constexpr std::string_view kStateKind = "state_";
inline constexpr std::string_view kVarKind = "var___";
inline constexpr std::string_view kListedKind = "listf_";
inline constexpr std::string_view kConstKind = "const_";

enum class ElementKind { State, Intermediate, Listed, Constant, Unknown };

// Kind codes are whole, case-sensitive texts.
ElementKind kindOf(std::string_view VarKind);

struct TElement {
    std::string Name;
    std::string VarName;
    std::string VarKind;
    std::string InitialValue = "0";
    std::string Equation = "0";
    std::int32_t CenterX = 0;
    std::int32_t CenterY = 0;
    std::int32_t nameDX = -20;
    std::int32_t nameDY = 20;
    std::vector<std::int32_t> InVar;   // the source of every connection ending here
    std::vector<std::int32_t> OutVar;  // the target of every connection starting here
    std::string LFCalc;
    std::vector<double> LFtime;
    std::vector<double> LFvalue;

    ElementKind kind() const { return kindOf(VarKind); }
    bool operator==(const TElement&) const = default;
};

struct TConection {
    std::int32_t FromCenterX = 0;
    std::int32_t FromCenterY = 0;
    std::int32_t BeginX = 0;
    std::int32_t BeginY = 0;
    std::int32_t EndX = 0;
    std::int32_t EndY = 0;
    std::int32_t FromE = 0;
    std::int32_t ToE = 0;

    bool operator==(const TConection&) const = default;
};

}  // namespace tavo

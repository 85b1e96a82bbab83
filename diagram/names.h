#pragma once
// The duplicate-name checks the element dialogs use before a name is written back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/diagram.h"

namespace tavo {

// The elements other than `stt` whose VarName (or Name) equals `a`, blanks and the case of
// A to Z ignored, in list order.
std::vector<std::int32_t> sameVarName(const Diagram& d, std::string_view a, std::int32_t stt);
std::vector<std::int32_t> sameName(const Diagram& d, std::string_view a, std::int32_t stt);

// Whether `a` equals the VarName of an element other than `stt`, blanks and the case of
// A to Z ignored. `ss` becomes `prefix` followed by the numbers of the matching elements
// joined by "/" (the prefix alone when none matches).
bool trungtenbien(const Diagram& d, std::string_view a, std::int32_t stt, std::string_view prefix,
                  std::string& ss);

// The same against every other element's Name.
bool trungtenyeuto(const Diagram& d, std::string_view a, std::int32_t stt, std::string_view prefix,
                   std::string& ss);

}  // namespace tavo

#include "names.h"

#include "text_utils.h"

namespace tavo {

namespace {

std::string comparable(std::string_view name) {
    return lowerAscii(removespaces(name));
}

template <typename Field>
bool duplicateName(const Diagram& d, std::string_view a, std::int32_t stt, std::string_view prefix,
                   std::string& ss, Field field) {
    const std::string wanted = comparable(a);
    ss = std::string(prefix);
    bool found = false;
    for (std::size_t j = 0; j < d.Elements.size(); ++j) {
        if (static_cast<std::int64_t>(j) == stt || comparable(field(d.Elements[j])) != wanted)
            continue;
        if (found) ss += '/';
        ss += std::to_string(j);
        found = true;
    }
    return found;
}

}  // namespace

bool trungtenbien(const Diagram& d, std::string_view a, std::int32_t stt, std::string_view prefix,
                  std::string& ss) {
    return duplicateName(d, a, stt, prefix, ss,
                         [](const TElement& e) -> const std::string& { return e.VarName; });
}

bool trungtenyeuto(const Diagram& d, std::string_view a, std::int32_t stt, std::string_view prefix,
                   std::string& ss) {
    return duplicateName(d, a, stt, prefix, ss,
                         [](const TElement& e) -> const std::string& { return e.Name; });
}

}  // namespace tavo

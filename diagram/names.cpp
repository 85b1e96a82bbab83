#include "diagram/names.h"

#include "engine/text_utils.h"

namespace tavo {

namespace {

std::string comparable(std::string_view name) {
    return lowerAscii(removespaces(name));
}

template <typename Field>
std::vector<std::int32_t> namesakes(const Diagram& d, std::string_view a, std::int32_t stt,
                                    Field field) {
    const std::string wanted = comparable(a);
    std::vector<std::int32_t> found;
    for (std::size_t j = 0; j < d.Elements.size(); ++j) {
        if (static_cast<std::int64_t>(j) == stt || comparable(field(d.Elements[j])) != wanted)
            continue;
        found.push_back(static_cast<std::int32_t>(j));
    }
    return found;
}

bool clashMessage(const std::vector<std::int32_t>& found, std::string_view prefix,
                  std::string& ss) {
    ss = std::string(prefix);
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i > 0) ss += '/';
        ss += std::to_string(found[i]);
    }
    return !found.empty();
}

}  // namespace

std::vector<std::int32_t> sameVarName(const Diagram& d, std::string_view a, std::int32_t stt) {
    return namesakes(d, a, stt, [](const TElement& e) -> const std::string& { return e.VarName; });
}

std::vector<std::int32_t> sameName(const Diagram& d, std::string_view a, std::int32_t stt) {
    return namesakes(d, a, stt, [](const TElement& e) -> const std::string& { return e.Name; });
}

bool trungtenbien(const Diagram& d, std::string_view a, std::int32_t stt, std::string_view prefix,
                  std::string& ss) {
    return clashMessage(sameVarName(d, a, stt), prefix, ss);
}

bool trungtenyeuto(const Diagram& d, std::string_view a, std::int32_t stt, std::string_view prefix,
                   std::string& ss) {
    return clashMessage(sameName(d, a, stt), prefix, ss);
}

}  // namespace tavo

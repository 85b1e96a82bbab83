#include "ui/toolbar_keys.h"

#include <utility>

namespace tavo::ui {

std::string keyNames(const ToolbarKeys& keys) {
    const std::pair<bool, const char*> flags[] = {
        {keys.save, "save"},   {keys.selectAll, "selectAll"},
        {keys.find, "find"},   {keys.replace, "replace"},
        {keys.cut, "cut"},     {keys.copy, "copy"},
        {keys.paste, "paste"}, {keys.deleteSelection, "deleteSelection"},
        {keys.clear, "clear"}, {keys.undo, "undo"},
        {keys.sizes, "sizes"},
    };
    std::string names;
    for (const auto& [on, name] : flags) {
        if (!on) continue;
        if (!names.empty()) names += ' ';
        names += name;
    }
    return names.empty() ? std::string("none") : names;
}

}  // namespace tavo::ui

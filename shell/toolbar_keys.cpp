#include "shell/toolbar_keys.h"

namespace tavo::shell {

ToolbarKeys parseKeyList(const QString& list) {
    const auto has = [&list](const char* key) {
        return list.contains(QLatin1String(key), Qt::CaseSensitive);
    };
    ToolbarKeys keys;
    keys.save = has("save");
    keys.selectAll = has("sel");
    keys.find = has("find");
    keys.replace = has("replace");
    keys.cut = has("cut");
    keys.copy = has("copy");
    keys.paste = has("paste");
    keys.deleteSelection = has("delete");
    keys.clear = has("clear");
    keys.undo = has("undo");
    keys.sizes = has("spin1") || has("spin2");
    return keys;
}

}  // namespace tavo::shell

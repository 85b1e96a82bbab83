#pragma once
// The toolbar key list: the text in which the active child names the toolbar commands
// that apply to it.
#include <QString>

namespace tavo::shell {

struct ToolbarKeys {
    bool save = false;
    bool selectAll = false;
    bool find = false;
    bool replace = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool deleteSelection = false;
    bool clear = false;
    bool undo = false;
    bool sizes = false;  // the two size spin edits
};

// Each key counts when it occurs anywhere in the list, so the separator does not matter
// and a key inside a longer word counts too ("selectall" holds "sel").
ToolbarKeys parseKeyList(const QString& list);

}  // namespace tavo::shell

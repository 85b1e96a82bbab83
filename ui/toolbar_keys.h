#pragma once
// The toolbar keys: the toolbar commands that apply to the active child, which it hands to
// the main window whenever its state changes.
#include <string>

namespace tavo::ui {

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

    bool operator==(const ToolbarKeys&) const = default;
};

// The keys that are on, by name in declaration order and separated by spaces ("save copy
// sizes"), or "none"; for test failures and logs.
std::string keyNames(const ToolbarKeys& keys);

}  // namespace tavo::ui

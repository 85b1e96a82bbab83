#pragma once
// The rules of the two size spin edits, before the active child applies its own bounds.
#include <QString>
#include <optional>

namespace tavo::shell {

inline constexpr int kSpinMinimum = -200;
inline constexpr int kSpinMaximum = 10000;
inline constexpr long long kSpinProductLimit = 2000000;

// The value a spin edit takes after a change of its text, given its partner's value;
// nothing when the text is not an integer (the edit then shows "0" and nothing else
// changes).
std::optional<int> sizeSpinValue(const QString& text, int partner);

// A spin edit's text read as its value; text that is not an integer reads as 0.
int spinTextValue(const QString& text);

}  // namespace tavo::shell

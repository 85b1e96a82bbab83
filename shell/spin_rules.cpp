#include "shell/spin_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tavo::shell {

namespace {
std::optional<int> parseInteger(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}
}  // namespace

int spinTextValue(const QString& text) {
    return parseInteger(text).value_or(0);
}

std::optional<int> sizeSpinValue(const QString& text, int partner) {
    const std::optional<int> parsed = parseInteger(text);
    if (!parsed) return std::nullopt;
    int value = std::clamp(*parsed, kSpinMinimum, kSpinMaximum);
    const long long other = std::llabs(partner);
    if (std::llabs(static_cast<long long>(value) * other) > kSpinProductLimit) {
        // std::nearbyint rounds a half to the even neighbour in the default rounding mode.
        const int limited = static_cast<int>(
            std::nearbyint(static_cast<double>(kSpinProductLimit) / static_cast<double>(other)));
        value = value < 0 ? -limited : limited;
    }
    return value;
}

}  // namespace tavo::shell

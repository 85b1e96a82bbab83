#include "shell/working_clock.h"

namespace tavo::shell {

QString WorkingClock::text() const {
    const auto twoDigits = [](long long n) {
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    return twoDigits(seconds_ / 3600) + QLatin1Char(':') + twoDigits(seconds_ / 60 % 60) +
           QLatin1Char(':') + twoDigits(seconds_ % 60);
}

}  // namespace tavo::shell

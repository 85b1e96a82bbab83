#include "diagram/exact_math.h"

#include <cmath>
#include <limits>

namespace tavo {

Wide roundDiv(Wide num, Wide den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Wide q = num / den;
    Wide r = num % den;  // same sign as num
    if (r < 0) {
        q -= 1;
        r += den;
    }
    // Now num = q * den + r with 0 <= r < den.
    const Wide twice = 2 * r;
    if (twice > den || (twice == den && (q % 2 != 0))) q += 1;
    return q;
}

Wide isqrt(Wide v) {
    if (v <= 0) return 0;
    auto n = static_cast<Wide>(std::sqrt(static_cast<long double>(v)));
    while (n > 0 && n * n > v) --n;
    while ((n + 1) * (n + 1) <= v) ++n;
    return n;
}

Wide roundSqrt(Wide v) {
    const Wide n = isqrt(v);
    // sqrt(v) >= n + 1/2 exactly when v >= n^2 + n + 1/4, that is v > n^2 + n.
    return v > n * n + n ? n + 1 : n;
}

std::int32_t saturate32(Wide v) {
    constexpr Wide lo = std::numeric_limits<std::int32_t>::min();
    constexpr Wide hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

}  // namespace tavo

#include "engine/listed.h"

#include "engine/text_utils.h"

namespace tavo {

namespace {

bool modeOn(const std::u16string& mode, std::size_t i) {
    return i < mode.size() && mode[i] == u'+';
}

double line(double t0, double v0, double t1, double v1, double t, double from, double fromValue) {
    if (t1 == t0) throw ListedDivisionByZero();
    return fromValue + (v1 - v0) / (t1 - t0) * (t - from);
}

}  // namespace

double TinhLFValue1(std::string_view LFCalc1, const TRealArray& T, const TRealArray& V, double t) {
    const std::u16string mode = utf8ToUtf16(LFCalc1);
    const std::size_t n = T.size() < V.size() ? T.size() : V.size();
    if (n == 0) return 0;
    if (t < T[0] && modeOn(mode, 0) && n >= 2) return line(T[0], V[0], T[1], V[1], t, T[0], V[0]);
    if (t > T[n - 1] && modeOn(mode, 2) && n >= 2)
        return line(T[n - 2], V[n - 2], T[n - 1], V[n - 1], t, T[n - 1], V[n - 1]);
    for (std::size_t k = 0; k < n; ++k) {
        if (t == T[k]) return V[k];
    }
    if (modeOn(mode, 1)) {
        for (std::size_t k = 0; k + 1 < n; ++k) {
            if (T[k] < t && t < T[k + 1])
                return V[k] + (V[k + 1] - V[k]) / (T[k + 1] - T[k]) * (t - T[k]);
        }
    }
    return 0;
}

}  // namespace tavo

#pragma once
// Hand-written .vec streams for tests: a file exactly as the test spells it out, value by
// value, and two small files whose parts a test can spoil one at a time.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/stream.h"

namespace tavo::testing {

class Script {
  public:
    Script() = default;
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    Script& b(bool v) {
        w_.WriteBoolean(v);
        return *this;
    }
    Script& i(std::int32_t v) {
        w_.WriteInteger(v);
        return *this;
    }
    Script& s(std::string_view v) {
        w_.WriteString(v);
        return *this;
    }
    Script& f(double v) {
        w_.WriteFloat(v);
        return *this;
    }
    const Bytes& bytes() const { return bytes_; }

  private:
    Bytes bytes_;
    TWriter w_{bytes_};
};

// A state element 0 feeding an intermediate element 1.
struct TwoElementParts {
    std::int32_t diemNoiCuoi = -1;
    std::int32_t nc = 1;
    std::int32_t ne = 2;
    std::int32_t in0 = 0;
    std::int32_t out0 = 1;
    bool initialValueAsBoolean = false;
    std::int32_t fromE = 0;
    std::int32_t toE = 1;
    std::string kind0 = "state_";
    std::int32_t outEntry0 = 1;
    std::int32_t inEntry1 = 0;
};

inline Bytes twoElementFile(const TwoElementParts& p) {
    Script f;
    f.b(false).i(3).i(-1).i(p.diemNoiCuoi).i(-1).i(p.nc).i(p.ne);
    f.i(p.in0).i(p.out0);
    if (p.initialValueAsBoolean) {
        f.b(true);
    } else {
        f.s("5");
    }
    f.i(1).i(0).s("0");
    f.i(100).i(100).i(120).i(100).i(180).i(100).i(p.fromE).i(p.toE);
    f.s("A").s("a").s(p.kind0).s("0").i(100).i(100).i(-20).i(20);
    for (std::int32_t k = 0; k < p.out0; ++k) f.i(p.outEntry0);
    f.s("B").s("b").s("var___").s("a").i(200).i(100).i(-20).i(20).i(p.inEntry1);
    return f.bytes();
}

// One listed element with the given mode, point count and point texts.
struct ListedParts {
    std::string mode = "-+-";
    std::int32_t count = 2;
    std::vector<std::string> texts{"0", "1", "10", "2.5"};
};

inline Bytes listedFile(const ListedParts& p) {
    Script f;
    f.b(true).i(5).i(0).i(1).i(1).i(0).i(1);
    f.i(0).i(0).s("0");
    f.s("Temperature").s("t").s("listf_").s("0").i(50).i(60).i(-20).i(20);
    f.s(p.mode).i(p.count);
    for (const std::string& t : p.texts) f.s(t);
    return f.bytes();
}

}  // namespace tavo::testing

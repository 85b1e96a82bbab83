#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "diagram/links.h"
#include "diagram/vec_file.h"
#include "tests/diagram/vec_script.h"

using namespace tavo;
using tavo::testing::listedFile;
using tavo::testing::ListedParts;
using tavo::testing::twoElementFile;
using tavo::testing::TwoElementParts;

namespace {

// Reads bytes as a diagram: either it is refused, or it is accepted and writes and reads
// back to the same bytes.
void readsCleanly(const Bytes& bytes) {
    const VecReadResult r = readVec(bytes, ".");
    if (!r.ok()) {
        ASSERT_NE(r.fault, VecFault::None);
        return;
    }
    const Bytes written = writeVec(*r.diagram, ".");
    const VecReadResult again = readVec(written, ".");
    ASSERT_TRUE(again.ok());
    ASSERT_EQ(writeVec(*again.diagram, "."), written);
}

Bytes twoElements(void (*spoil)(TwoElementParts&)) {
    TwoElementParts parts;
    spoil(parts);
    return twoElementFile(parts);
}

Bytes listed(void (*spoil)(ListedParts&)) {
    ListedParts parts;
    spoil(parts);
    return listedFile(parts);
}

}  // namespace

struct HostileCase {
    const char* name;
    std::function<Bytes()> bytes;
    VecFault fault;
};

class HostileVecTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileVecTest, IsRefusedWithItsReason) {
    const VecReadResult r = readVec(GetParam().bytes(), ".");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.fault, GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileVecTest,
    ::testing::Values(
        HostileCase{"Empty", [] { return Bytes{}; }, VecFault::BrokenStream},
        HostileCase{"TextWhereCrDBelongs",
                    [] {
                        tavo::testing::Script f;
                        f.b(false).s("3");
                        return f.bytes();
                    },
                    VecFault::BrokenStream},
        HostileCase{"NegativeConnectionCount",
                    [] { return twoElements([](auto& p) { p.nc = -1; }); },
                    VecFault::NegativeCount},
        HostileCase{"NegativeElementCount", [] { return twoElements([](auto& p) { p.ne = -2; }); },
                    VecFault::NegativeCount},
        HostileCase{"HugeElementCount",
                    [] { return twoElements([](auto& p) { p.ne = 2000000000; }); },
                    VecFault::CountBeyondFile},
        HostileCase{"HugeConnectionCount",
                    [] { return twoElements([](auto& p) { p.nc = 100000; }); },
                    VecFault::CountBeyondFile},
        HostileCase{"MoreConnectionsThanWritten",
                    [] { return twoElements([](auto& p) { p.nc = 2; }); }, VecFault::BrokenStream},
        HostileCase{"NegativeLinkCount", [] { return twoElements([](auto& p) { p.in0 = -1; }); },
                    VecFault::NegativeCount},
        HostileCase{"HugeLinkCount", [] { return twoElements([](auto& p) { p.in0 = 1000000; }); },
                    VecFault::CountBeyondFile},
        HostileCase{"BooleanInitialValue",
                    [] { return twoElements([](auto& p) { p.initialValueAsBoolean = true; }); },
                    VecFault::BadInitialValue},
        HostileCase{"ConnectionFromNoElement",
                    [] { return twoElements([](auto& p) { p.fromE = 2; }); },
                    VecFault::NoSuchElement},
        HostileCase{"ConnectionToNegativeElement",
                    [] { return twoElements([](auto& p) { p.toE = -1; }); },
                    VecFault::NoSuchElement},
        HostileCase{"OutVarNamingNoElement",
                    [] { return twoElements([](auto& p) { p.outEntry0 = 7; }); },
                    VecFault::NoSuchElement},
        HostileCase{"InVarNamingNoElement",
                    [] { return twoElements([](auto& p) { p.inEntry1 = -3; }); },
                    VecFault::NoSuchElement},
        HostileCase{"NegativePointCount", [] { return listed([](auto& p) { p.count = -1; }); },
                    VecFault::NegativeCount},
        HostileCase{"HugePointCount", [] { return listed([](auto& p) { p.count = 50000000; }); },
                    VecFault::CountBeyondFile},
        HostileCase{"PointTextNotANumber",
                    [] { return listed([](auto& p) { p.texts[2] = "ten"; }); },
                    VecFault::PointNotANumber},
        HostileCase{"EmptyPointText", [] { return listed([](auto& p) { p.texts[1] = ""; }); },
                    VecFault::PointNotANumber},
        HostileCase{"PointWithTheOtherSeparator",
                    [] { return listed([](auto& p) { p.texts[3] = "2,5"; }); },
                    VecFault::PointNotANumber}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(HostileVecTest, TheSpoiledFilesAreValidWhenUnspoiled) {
    EXPECT_TRUE(readVec(twoElementFile({}), ".").ok());
    EXPECT_TRUE(readVec(listedFile({}), ".").ok());
}

TEST(HostileVecTest, EveryTruncationIsRefused) {
    const Bytes whole = twoElementFile({});
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const VecReadResult r =
            readVec(Bytes(whole.begin(), whole.begin() + static_cast<long>(size)), ".");
        ASSERT_FALSE(r.ok()) << size;
    }
}

TEST(HostileVecTest, CorruptedBytesNeverCrash) {
    const Bytes whole = twoElementFile({});
    for (std::size_t i = 0; i < whole.size(); ++i) {
        for (std::uint8_t value : {0x00, 0x02, 0x04, 0x06, 0x0C, 0x12, 0x14, 0x7F, 0x80, 0xFF}) {
            Bytes bytes = whole;
            bytes[i] = value;
            readsCleanly(bytes);
        }
    }
}

TEST(HostileVecTest, RandomBytesNeverCrash) {
    std::mt19937 random(2024);
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes(random() % 96);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random() % 24);
        readsCleanly(bytes);
    }
}

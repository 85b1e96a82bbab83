#include <gtest/gtest.h>

#include "graph/stm_file.h"

namespace tavo::graph {
namespace {

// One series named x with the values 0 and 1.5, both offsets 0.
const Bytes kExampleTimeGraph = {
    0x06, 0x04, 't',  'i',  'm',  'e',  0x02, 0x00, 0x02, 0x01, 0x06, 0x01, 'x',
    0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0xFF, 0x3F, 0x02, 0x00, 0x02, 0x00,
};

GraphData exampleTimeGraph() {
    GraphData data;
    data.phaseortime = "time";
    data.timegrname = {"x"};
    data.timegrvalue = {{0.0, 1.5}};
    return data;
}

GraphData phaseGraph() {
    GraphData data;
    data.phaseortime = "phase";
    data.param1name = "dân số";
    data.param1value = {7.0, 1.0, 2.5, -3.0};
    data.param2name = "time";
    data.param2value = {9.0, 0.1, 0.2, 0.3};
    data.lastspinv = -200;
    data.lastspinh = 120;
    return data;
}

Bytes stmBytes(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(StmFile, ExampleTimeGraphIsItsThirtyNineBytes) {
    const std::optional<Bytes> bytes = writeStm(exampleTimeGraph());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, kExampleTimeGraph);
}

TEST(StmFile, ExampleTimeGraphReadsBack) {
    const StmReadResult result = readStm(kExampleTimeGraph);
    ASSERT_EQ(result.outcome, StmOutcome::Read);
    EXPECT_EQ(result.data.phaseortime, "time");
    EXPECT_EQ(result.data.timegrname, ArrayOfStr{"x"});
    EXPECT_EQ(result.data.timegrvalue, (AofTRealArray{{0.0, 1.5}}));
    EXPECT_EQ(result.data.lastspinv, 0);
    EXPECT_EQ(result.data.lastspinh, 0);
}

TEST(StmFile, PhaseGraphRoundTripKeepsElementZeroAtZero) {
    const std::optional<Bytes> bytes = writeStm(phaseGraph());
    ASSERT_TRUE(bytes);
    const StmReadResult result = readStm(*bytes);
    ASSERT_EQ(result.outcome, StmOutcome::Read);
    EXPECT_EQ(result.data.phaseortime, "phase");
    EXPECT_EQ(result.data.param1name, "dân số");
    EXPECT_EQ(result.data.param1value, (TRealArray{0.0, 1.0, 2.5, -3.0}));
    EXPECT_EQ(result.data.param2name, "time");
    EXPECT_EQ(result.data.param2value, (TRealArray{0.0, 0.1, 0.2, 0.3}));
    EXPECT_EQ(result.data.lastspinv, -200);
    EXPECT_EQ(result.data.lastspinh, 120);
}

TEST(StmFile, SeveralTimeSeriesRoundTrip) {
    GraphData data;
    data.phaseortime = "time";
    data.timegrname = {"a", "b", "c"};
    data.timegrvalue = {{1, 2, 3}, {-1e300, 0, 5e-324}, {0.1, 0.2, 0.3}};
    data.lastspinv = 10000;
    data.lastspinh = 200;
    const StmReadResult result = readStm(*writeStm(data));
    ASSERT_EQ(result.outcome, StmOutcome::Read);
    EXPECT_EQ(result.data.timegrname, data.timegrname);
    EXPECT_EQ(result.data.timegrvalue, data.timegrvalue);
    EXPECT_EQ(result.data.lastspinv, 10000);
}

TEST(StmFile, ProgressIsReportedBeforeEveryNumber) {
    int numbers = 0;
    const std::optional<Bytes> bytes = writeStm(exampleTimeGraph(), [&] { ++numbers; });
    EXPECT_EQ(numbers, 6);  // two counts, two values, two offsets
    numbers = 0;
    readStm(*bytes, [&] { ++numbers; });
    EXPECT_EQ(numbers, 6);
}

TEST(StmFile, DataWithoutAGraphIsNotWritten) {
    GraphData none;
    EXPECT_FALSE(writeStm(none));
    GraphData ragged = exampleTimeGraph();
    ragged.timegrname.push_back("y");
    ragged.timegrvalue.push_back({1.0});
    EXPECT_FALSE(writeStm(ragged));
    GraphData noSeries = exampleTimeGraph();
    noSeries.timegrname.clear();
    noSeries.timegrvalue.clear();
    EXPECT_FALSE(writeStm(noSeries));
    GraphData emptyPhase = phaseGraph();
    emptyPhase.param2value.clear();
    EXPECT_FALSE(writeStm(emptyPhase));
}

TEST(StmFile, EveryCutOfTheExampleIsBroken) {
    for (std::size_t length = 0; length < kExampleTimeGraph.size(); ++length) {
        const std::span<const std::uint8_t> cut(kExampleTimeGraph.data(), length);
        EXPECT_EQ(readStm(cut).outcome, StmOutcome::Broken) << length;
    }
}

struct HostileCase {
    const char* name;
    Bytes bytes;
    StmOutcome outcome;
};

class StmHostile : public testing::TestWithParam<HostileCase> {};

TEST_P(StmHostile, GivesItsOutcomeWithoutReadingData) {
    const StmReadResult result = readStm(GetParam().bytes);
    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_TRUE(result.data.phaseortime.empty());
    EXPECT_TRUE(result.data.timegrvalue.empty());
}

const Bytes kTime = {0x06, 0x04, 't', 'i', 'm', 'e'};
const Bytes kPhase = {0x06, 0x05, 'p', 'h', 'a', 's', 'e'};
const Bytes kOneSeries = {0x06, 0x01, 'x', 0x02, 0x00, 0x02, 0x01};
const Bytes kZeroOffsets = {0x02, 0x00, 0x02, 0x00};

INSTANTIATE_TEST_SUITE_P(
    Files, StmHostile,
    testing::Values(
        HostileCase{"Empty", {}, StmOutcome::Broken},
        HostileCase{"FirstValueNotAText", {0x02, 0x05}, StmOutcome::Broken},
        HostileCase{
            "AnotherKind", {0x06, 0x03, 'v', 'e', 'c', 0x02, 0x00}, StmOutcome::UnknownKind},
        HostileCase{"KindInCapitals", {0x06, 0x04, 'T', 'I', 'M', 'E'}, StmOutcome::UnknownKind},
        HostileCase{"NegativeSeriesCount",
                    stmBytes({kTime, {0x02, 0xFF, 0x02, 0x00}, kZeroOffsets}), StmOutcome::Broken},
        HostileCase{"NegativeStepCount", stmBytes({kTime, {0x02, 0x00, 0x02, 0xFF}, kZeroOffsets}),
                    StmOutcome::Broken},
        HostileCase{"HugeStepCountInFewBytes",
                    stmBytes({kTime, {0x02, 0x00, 0x04, 0xFF, 0xFF, 0xFF, 0x7F}, kOneSeries}),
                    StmOutcome::Broken},
        HostileCase{"HugeSeriesCountInFewBytes",
                    stmBytes({kTime, {0x04, 0xFE, 0xFF, 0xFF, 0x7F, 0x02, 0x00}, kOneSeries}),
                    StmOutcome::Broken},
        HostileCase{"MoreSeriesThanStored",
                    stmBytes({kTime, {0x02, 0x01, 0x02, 0x01}, kOneSeries, kZeroOffsets}),
                    StmOutcome::Broken},
        HostileCase{"NegativePhaseCount",
                    stmBytes({kPhase, {0x02, 0xFF, 0x06, 0x01, 'y'}, kZeroOffsets}),
                    StmOutcome::Broken},
        HostileCase{
            "HugePhaseCountInFewBytes",
            stmBytes({kPhase, {0x04, 0xFF, 0xFF, 0xFF, 0x7F, 0x06, 0x01, 'y'}, kZeroOffsets}),
            StmOutcome::Broken},
        HostileCase{"OffsetsNoSpinEditHolds",
                    stmBytes({kTime,
                              {0x02, 0x00, 0x02, 0x00, 0x06, 0x01, 'x', 0x02, 0x01},
                              {0x04, 0x00, 0xCA, 0x9A, 0x3B, 0x02, 0x00}}),
                    StmOutcome::BadOffsets},
        HostileCase{"OffsetsBeyondTheirProduct",
                    stmBytes({kTime,
                              {0x02, 0x00, 0x02, 0x00, 0x06, 0x01, 'x', 0x02, 0x01},
                              {0x03, 0x10, 0x27, 0x03, 0x10, 0x27}}),
                    StmOutcome::BadOffsets}),
    [](const testing::TestParamInfo<HostileCase>& each) { return each.param.name; });

TEST(StmFile, BytesAfterTheOffsetsAreLeftAlone) {
    Bytes longer = kExampleTimeGraph;
    longer.push_back(0x02);
    EXPECT_EQ(readStm(longer).outcome, StmOutcome::Read);
}

TEST(StmFile, OffsetsMatchTheSpinEditLimits) {
    EXPECT_TRUE(offsetsAllowed(-200, 10000));
    EXPECT_TRUE(offsetsAllowed(200, 10000));
    EXPECT_FALSE(offsetsAllowed(201, 10000));
    // 2,000,000 / 2999 = 666.9 comes to 667 in the spin edit, just past the limit.
    EXPECT_TRUE(offsetsAllowed(667, 2999));
    EXPECT_FALSE(offsetsAllowed(700, 2999));
    EXPECT_FALSE(offsetsAllowed(-201, 0));
    EXPECT_FALSE(offsetsAllowed(0, 10001));
}

}  // namespace
}  // namespace tavo::graph

// The series of a large model live in one block of memory. They behave as ordinary vectors:
// zero-filled when sized, copied into ordinary memory, free to grow past their piece, and
// alive as long as any of them is; and a run writes the same values into them as into
// ordinary memory.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/loader.h"
#include "engine/model.h"
#include "engine/run.h"
#include "tests/engine/example_model.h"

using namespace tavo;

namespace {

SimulationModel sizedModel(std::uint16_t states, std::uint32_t ntime) {
    SimulationModel model;
    model.ns = states;
    model.ntime = ntime;
    sizeArrays(model);
    return model;
}

bool inBlock(const TRealArray& series) {
    return series.get_allocator().block() != nullptr &&
           series.get_allocator().block()->holds(series.data());
}

// The values of a series, bit for bit.
std::vector<std::uint64_t> bitsOf(const AofTRealArray& series) {
    std::vector<std::uint64_t> bits;
    for (const TRealArray& values : series) {
        for (const double v : values) bits.push_back(std::bit_cast<std::uint64_t>(v));
    }
    return bits;
}

}  // namespace

// Large series share a block and do not overlap; small ones take ordinary memory.
TEST(SeriesBlockTest, LargeSeriesShareOneBlockOfZeros) {
    const struct {
        std::uint16_t states;
        std::uint32_t ntime;
        bool block;
    } cases[] = {{3, 10, false}, {40, 10000, true}, {1, 400000, true}};
    for (const auto& c : cases) {
        const SimulationModel model = sizedModel(c.states, c.ntime);
        ASSERT_EQ(model.statevalue.size(), c.states + 1u);
        const double* end = nullptr;
        for (const TRealArray& series : model.statevalue) {
            ASSERT_EQ(series.size(), c.ntime + 1u);
            EXPECT_EQ(inBlock(series), c.block) << c.states << " x " << c.ntime;
            for (const double v : series) ASSERT_EQ(std::bit_cast<std::uint64_t>(v), 0u);
            if (c.block && end) {
                EXPECT_GE(series.data(), end);
            }
            end = series.data() + series.size();
        }
    }
}

// A copy is ordinary and apart; a series may grow out of its piece; a series moved out of
// the model keeps its values after the model has gone.
TEST(SeriesBlockTest, SeriesBehaveAsVectors) {
    TRealArray kept;
    {
        SimulationModel model = sizedModel(40, 10000);
        model.statevalue[2][7] = 1.5;
        SimulationModel copy = model;
        EXPECT_FALSE(inBlock(copy.statevalue[2]));
        copy.statevalue[2][7] = 2.5;
        EXPECT_EQ(model.statevalue[2][7], 1.5);
        EXPECT_EQ(copy.statevalue[2][7], 2.5);

        model.statevalue[3].push_back(4.0);
        EXPECT_FALSE(inBlock(model.statevalue[3]));
        EXPECT_EQ(model.statevalue[3].size(), 10002u);
        EXPECT_EQ(model.statevalue[3].back(), 4.0);

        model.statevalue[4] = copy.statevalue[2];
        EXPECT_EQ(model.statevalue[4][7], 2.5);
        kept = std::move(model.statevalue[2]);
        sizeArrays(model);
        EXPECT_EQ(model.statevalue[2][7], 0.0);
    }
    ASSERT_EQ(kept.size(), 10001u);
    EXPECT_EQ(kept[7], 1.5);
    kept[10000] = 3.0;
    EXPECT_EQ(kept[10000], 3.0);
}

// A run of a model whose series lie in blocks gives the bits that the same run gives in
// ordinary memory (a copy of the loaded model), in rows and in arrays.
TEST(SeriesBlockTest, ARunInBlocksGivesTheSameBits) {
    const auto lines = modelLines("0 20000 0.125", {"a=1.5", "k=80"},
                                  {"g=a*s*(1-s/k)", "h=sqrt(s)+sin(time)", "u=g*0.5"},
                                  {"s=2", "ds=g-h", "q=1", "dq=u-q/100"});
    for (const bool inRows : {false, true}) {
        SimulationModel inBlocks;
        ASSERT_TRUE(loadModelLines(inBlocks, lines, ".").ok());
        SimulationModel ordinary = inBlocks;
        ASSERT_TRUE(inBlock(inBlocks.statevalue[1]));
        ASSERT_FALSE(inBlock(ordinary.statevalue[1]));
        RunOptions options;
        options.storage.inRows = inRows;
        NoProgress progress;
        ASSERT_TRUE(simulate(inBlocks, options, progress).ok());
        ASSERT_TRUE(simulate(ordinary, options, progress).ok());
        EXPECT_EQ(bitsOf(inBlocks.statevalue), bitsOf(ordinary.statevalue));
        EXPECT_EQ(bitsOf(inBlocks.ratevalue), bitsOf(ordinary.ratevalue));
        EXPECT_EQ(bitsOf(inBlocks.varparamvalue), bitsOf(ordinary.varparamvalue));
        EXPECT_NE(inBlocks.statevalue[1][80000], 0.0);
    }
}

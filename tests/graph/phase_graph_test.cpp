#include <gtest/gtest.h>

#include <cmath>

#include "tests/graph/graph_fixture.h"
#include "tests/graph/pixels.h"

namespace tavo::graph {
namespace {

struct Offsets {
    int v;
    int h;
};

// The step numbers against the model time of a run from 0 to 10 by 1.
class RunstepAgainstTime : public testing::TestWithParam<Offsets> {
  protected:
    int v() const { return GetParam().v; }
    int h() const { return GetParam().h; }
    GraphData data() const {
        return phaseData("runstep", ramp(10, 10), "time", ramp(10, 10), v(), h());
    }
};

TEST_P(RunstepAgainstTime, IsAStraightRisingLine) {
    const Drawing d = drawPhase(data(), drawingIn(kBlue));
    ASSERT_EQ(d.outcome, DrawOutcome::Drawn);
    for (int u = 3; u <= 8; ++u) {
        const double value = u;
        const int x = *phaseX(value, 1, 10, h(), Rounding::Nearest);
        const int y = *phaseY(value, 1, 10, v(), Rounding::Nearest);
        EXPECT_EQ(colourAt(d.picture, x, y), kBlue) << u;
    }
    EXPECT_EQ(*phaseX(1, 1, 10, h(), Rounding::Nearest), 30);
    EXPECT_EQ(*phaseY(1, 1, 10, v(), Rounding::Nearest), v() + 310);
    EXPECT_EQ(*phaseX(10, 1, 10, h(), Rounding::Nearest), h() + 310);
    EXPECT_EQ(*phaseY(10, 1, 10, v(), Rounding::Nearest), 30);
}

TEST_P(RunstepAgainstTime, MarksStartAndEndInRed) {
    const Drawing d = drawPhase(data(), drawingIn(kBlue));
    EXPECT_TRUE(hasColour(d.picture, QRect(30, v() + 310, 10, 17), kRed));
    EXPECT_TRUE(hasColour(d.picture, QRect(h() + 310, 30, 10, 17), kRed));
    EXPECT_FALSE(hasColour(d.picture, QRect(60, 60, h() + 200, v() + 200), kRed));
}

TEST_P(RunstepAgainstTime, AxisTextsStandAtTheirCorners) {
    const Drawing d = drawPhase(data(), drawingIn(kBlue));
    EXPECT_TRUE(hasColour(d.picture, QRect(0, 5, 60, 17), kBlack));
    EXPECT_TRUE(hasColour(d.picture, QRect(h() + 300, v() + 325, 60, 17), kBlack));
    EXPECT_TRUE(hasColour(d.picture, QRect(0, v() + 325, 60, 17), kBlack));
}

INSTANTIATE_TEST_SUITE_P(Offsets, RunstepAgainstTime,
                         testing::Values(Offsets{0, 0}, Offsets{40, 100}, Offsets{-150, -200}));

TEST(PhaseAxisTexts, NameTheSeriesAndTheirRangesFromElementOne) {
    const GraphData data = phaseData("runstep", ramp(10, 10), "time", ramp(10, 10));
    const std::optional<PhaseAxisTexts> texts =
        phaseAxisTexts(data, SeriesRange{1, 10, false}, SeriesRange{1, 10, false});
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->top, QStringLiteral("runstep(10.0000)"));
    EXPECT_EQ(texts->bottomRight, QStringLiteral("time(10.0000)"));
    EXPECT_EQ(texts->bottomLeft, QStringLiteral("1.0000,1.0000"));
}

TEST(PhaseAxisTexts, StepNumbersAcrossHaveNoDecimals) {
    const GraphData data = phaseData("pop", ramp(10, 5), "runstep", ramp(10, 10));
    const std::optional<PhaseAxisTexts> texts =
        phaseAxisTexts(data, SeriesRange{-0.25, 5, false}, SeriesRange{1, 10, false});
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->top, QStringLiteral("pop(5.0000)"));
    EXPECT_EQ(texts->bottomRight, QStringLiteral("runstep(10)"));
    EXPECT_EQ(texts->bottomLeft, QStringLiteral("-0.2500,1"));
}

struct ConstantCase {
    const char* name;
    TRealArray y;
    TRealArray x;
};

class PhaseConstant : public testing::TestWithParam<ConstantCase> {};

TEST_P(PhaseConstant, DrawsNothing) {
    const Drawing d = drawPhase(phaseData("y", GetParam().y, "x", GetParam().x));
    EXPECT_EQ(d.outcome, DrawOutcome::ConstantSeries);
    EXPECT_EQ(d.picture, createbmp(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Series, PhaseConstant,
    testing::Values(ConstantCase{"Vertical", TRealArray(6, 2.0), ramp(5, 1)},
                    ConstantCase{"Horizontal", ramp(5, 1), TRealArray(6, -1.0)},
                    ConstantCase{"ChangesOnlyAtTheFirstStep", {0, 3, 3, 3}, {0, 1, 2, 3}}),
    [](const testing::TestParamInfo<ConstantCase>& each) { return each.param.name; });

TEST(PhaseGraph, RedCurveGetsMarksInTheSecondMarkerColour) {
    const Drawing d = drawPhase(phaseData("y", ramp(10, 10), "x", ramp(10, 10)), drawingIn(kRed));
    const QColor second = markerColour(kRed);
    EXPECT_NE(second, kRed);
    EXPECT_TRUE(hasColour(d.picture, QRect(30, 310, 10, 17), second));
    EXPECT_TRUE(hasColour(d.picture, QRect(310, 30, 10, 17), second));
    EXPECT_EQ(colourAt(d.picture, 170, 170), kRed);
}

TEST(PhaseGraph, SensitivityCaptionStandsInRed) {
    DrawSettings settings = drawingIn(kBlue);
    settings.sensitivityCaption = QStringLiteral("k=2");
    const Drawing d = drawPhase(phaseData("y", ramp(10, 10), "x", ramp(10, 10)), settings);
    EXPECT_TRUE(hasColour(d.picture, QRect(180, 5, 30, 17), kRed));
}

TEST(PhaseGraph, SeriesThatCannotBeDrawnFail) {
    EXPECT_EQ(drawPhase(phaseData("y", {0}, "x", {0})).outcome, DrawOutcome::Failed);
    EXPECT_EQ(drawPhase(phaseData("y", {}, "x", {})).outcome, DrawOutcome::Failed);
    EXPECT_EQ(drawPhase(phaseData("y", ramp(5, 1), "x", ramp(3, 1))).outcome, DrawOutcome::Failed);
    EXPECT_EQ(drawPhase(phaseData("y", {0, 1, INFINITY}, "x", {0, 1, 2})).outcome,
              DrawOutcome::Failed);
}

TEST(PhaseGraph, AnimationWaitsTenTimesLongerPerSegment) {
    DrawSettings settings;
    settings.speed = 0;
    RecordingHooks hooks;
    drawPhase(phaseData("y", ramp(10, 10), "x", ramp(10, 3)), settings, &hooks);
    EXPECT_EQ(hooks.points, 10);
    EXPECT_EQ(hooks.delays, std::vector<std::chrono::milliseconds>(9, 10 * kPhaseGraphDelayUnit));
    EXPECT_EQ(kPhaseGraphDelayUnit, 10 * kTimeGraphDelayUnit);
}

}  // namespace
}  // namespace tavo::graph

// The draw gauge: payments, emptiness, the refill and what the view is told.
#include "game/drawing/draw_gauge.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/drawing/gauge_fill_amount.h"

namespace HC {
namespace {

// Keeps every reported fill in order, so a test can check the last value and also how many reports
// were made.
class FillRecorder : public IGaugeFillAmount {
  public:
    std::vector<float> fills;
    void UpdateFillAmount(float fillAmount) override { fills.push_back(fillAmount); }
};

// googletest builds a new fixture for each test, so each one starts with a full gauge and an empty
// list of fills.
class DrawGaugeTest : public ::testing::Test {
  protected:
    DrawGauge gauge;
    FillRecorder view;
    void SetUp() override { gauge.Init(&view); }
    // Calls the frame update directly; no engine or clock runs, so a test counts time in frames
    // alone.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) gauge.UpdateFromController();
    }
};

TEST_F(DrawGaugeTest, StartsFullWithoutTellingTheView) {
    EXPECT_EQ(gauge.curDrawGaugeValue(), 1.0f);
    EXPECT_FALSE(gauge.isEmptyDrawGauge());
    EXPECT_FALSE(gauge.isRecoveryDrawGauge());
    EXPECT_TRUE(view.fills.empty());
}

TEST_F(DrawGaugeTest, PaymentBeyondTheValueLeavesZero) {
    gauge.ConsumeDrawGaugeByGenerateActor(0.85f);
    EXPECT_FLOAT_EQ(gauge.curDrawGaugeValue(), 0.15f);
    EXPECT_FALSE(gauge.isEmptyDrawGauge());
    // 0.15 - 0.2 would be -0.05; the value stops at exactly 0, hence the exact comparison.
    gauge.ConsumeDrawGaugeByGenerateActor(0.2f);
    EXPECT_EQ(gauge.curDrawGaugeValue(), 0.0f);
    EXPECT_TRUE(gauge.isEmptyDrawGauge());
    // The payment that was cut short at zero is still reported, which makes two.
    ASSERT_EQ(view.fills.size(), 2u);
    EXPECT_EQ(view.fills.back(), 0.0f);
}

TEST_F(DrawGaugeTest, EmptyBelowTheCutCost) {
    struct Case {
        float value;
        bool empty;
    };
    // The bound is the price of one cut, 0.001, and having exactly that much does not count as
    // empty.
    for (Case c : {Case{0.0005f, true}, Case{0.001f, false}, Case{0.0f, true}, Case{0.5f, false}}) {
        DrawGauge g;
        g.Init(&view);
        // The amount is signed and added: this takes 1.0 to 0, so the next call lands on the
        // case's value without the rounding of a subtraction from 1.
        g.UpdateDrawGauge(-1.0f);
        g.UpdateDrawGauge(c.value);
        EXPECT_EQ(g.isEmptyDrawGauge(), c.empty) << c.value;
    }
}

TEST_F(DrawGaugeTest, CutCostsOneThousandth) {
    gauge.UpdateDrawLine();
    EXPECT_FLOAT_EQ(gauge.curDrawGaugeValue(), 0.999f);
}

TEST_F(DrawGaugeTest, NoRefillBeforeTheFirstLift) {
    gauge.ConsumeDrawGaugeByGenerateActor(0.5f);
    Frames(100);
    EXPECT_FLOAT_EQ(gauge.curDrawGaugeValue(), 0.5f);
}

TEST_F(DrawGaugeTest, RefillAddsEachFrameAfterOneFrameOfCountdown) {
    gauge.ConsumeDrawGaugeByGenerateActor(0.5f);
    gauge.BeginRecoveryDrawGauge();
    Frames(1);
    EXPECT_FLOAT_EQ(gauge.curDrawGaugeValue(), 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(gauge.curDrawGaugeValue(), 0.501f);
    Frames(59);
    // 0.501 plus 59 times 0.001 is 0.56; the tolerance covers the rounding that builds up over the
    // additions.
    EXPECT_NEAR(gauge.curDrawGaugeValue(), 0.56f, 1e-5f);  // 0.06 a second
}

TEST_F(DrawGaugeTest, RefillStopsAtExactlyOneAndResumesAfterAPayment) {
    gauge.ConsumeDrawGaugeByGenerateActor(0.0025f);
    gauge.BeginRecoveryDrawGauge();
    // From 0.9975 the first frame only counts down, the next two give 0.9985 and 0.9995, and the
    // fourth would pass 1 and is held there.
    Frames(10);
    EXPECT_EQ(gauge.curDrawGaugeValue(), 1.0f);
    const size_t fills = view.fills.size();
    Frames(10);  // full: nothing, and the countdown stands still
    EXPECT_EQ(view.fills.size(), fills);
    gauge.ConsumeDrawGaugeByGenerateActor(0.05f);
    Frames(1);  // the countdown was left at 0: the first frame already adds
    EXPECT_FLOAT_EQ(gauge.curDrawGaugeValue(), 0.951f);
}

TEST_F(DrawGaugeTest, StopKeepsTheValueAndBeginRestartsTheCountdown) {
    gauge.ConsumeDrawGaugeByGenerateActor(0.5f);
    gauge.BeginRecoveryDrawGauge();
    // One frame of countdown and two that add, so the refill is under way at about 0.502 when it
    // is stopped.
    Frames(3);
    const float value = gauge.curDrawGaugeValue();
    gauge.StopRecoveryDrawGauge();
    Frames(5);
    EXPECT_EQ(gauge.curDrawGaugeValue(), value);
    gauge.BeginRecoveryDrawGauge();
    Frames(1);
    EXPECT_EQ(gauge.curDrawGaugeValue(), value);
}

TEST_F(DrawGaugeTest, NonFiniteAmountsAreIgnored) {
    // A NaN once added would stay in every later sum, so it must leave both the value and the view
    // untouched.
    gauge.UpdateDrawGauge(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(gauge.curDrawGaugeValue(), 1.0f);
    EXPECT_TRUE(view.fills.empty());
}

}  // namespace
}  // namespace HC

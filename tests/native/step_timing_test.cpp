#include "playback/step_timing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fake_clock.h"
#include "fake_keyboard_output.h"
#include "playback/key_synthesis.h"
#include "step_builders.h"

namespace {

PlaybackOptions Timed(int32_t speed, int32_t variation) {
  PlaybackOptions options;
  options.speedPercent = speed;
  options.variationPercent = variation;
  return options;
}

struct VariedCase {
  int32_t pause;
  int32_t speed;
  int32_t variation;
  // The bounds of the milliseconds waited, both included, and the mean they are drawn around.
  uint32_t low;
  uint32_t high;
  double mean;
};

// 10,000 varied pauses stay within their bounds, never below 0, spread over them rather than
// bunched at one end, and average within 1 % of the pause at the speed.
TEST(StepTimingTest, VariedPausesStayInTheirBoundsAroundTheirMean) {
  const VariedCase cases[] = {
      {100, 100, 20, 80, 120, 100.0},
      {100, 100, 100, 0, 200, 100.0},
      {1000, 100, 5, 950, 1050, 1000.0},
      {40, 200, 50, 10, 30, 20.0},
      {10, 25, 10, 36, 44, 40.0},
      // 18.5 ms either side of 37 * 50 %: the bounds' fractions round to whole milliseconds.
      {37, 100, 50, 18, 56, 37.0},
  };
  for (const VariedCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.pause) + " ms at " + std::to_string(c.speed) + " % +-" +
                 std::to_string(c.variation) + " %");
    StepTiming timing(12345);
    const PlaybackOptions options = Timed(c.speed, c.variation);
    std::vector<uint32_t> times;
    for (int i = 0; i < 10000; ++i) times.push_back(timing.Time(c.pause, options));
    const auto [low, high] = std::minmax_element(times.begin(), times.end());
    EXPECT_GE(*low, c.low);
    EXPECT_LE(*high, c.high);
    // Evenly spread: both ends of the range are reached within a tenth of it.
    const uint32_t tenth = (c.high - c.low) / 10;
    EXPECT_LE(*low, c.low + tenth);
    EXPECT_GE(*high, c.high - tenth);
    double sum = 0;
    for (uint32_t t : times) sum += t;
    EXPECT_NEAR(sum / times.size(), c.mean, c.mean * 0.01);
  }
}

struct SpeedCase {
  int64_t pause;
  int32_t speed;
  uint32_t each;
};

// Without variation a speed scales every pause alike; at 100 % the pause is today's, exactly,
// also the longest; a pause that is not positive waits nothing.
TEST(StepTimingTest, SpeedScalesEveryPause) {
  const SpeedCase cases[] = {
      {100, 25, 400},  {100, 400, 25}, {100, 200, 50}, {10, 200, 5},
      {7, 100, 7},     {0, 25, 0},     {-5, 25, 0},    {2147483647, 100, 2147483647},
      {1000, 150, 667}};
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.pause) + " ms at " + std::to_string(c.speed) + " %");
    StepTiming timing(1);
    EXPECT_EQ(timing.Time(c.pause, Timed(c.speed, 0)), c.each);
  }
}

// What rounding to whole milliseconds leaves over is carried on: 1,000 pauses of 5 ms at
// 400 % take 1,250 ms, each 1 or 2 ms, however they fall.
TEST(StepTimingTest, ShortPausesAtASpeedKeepTheirSum) {
  StepTiming timing(7);
  const PlaybackOptions options = Timed(400, 0);
  uint64_t sum = 0;
  for (int i = 0; i < 1000; ++i) {
    const uint32_t ms = timing.Time(5, options);
    ASSERT_TRUE(ms == 1 || ms == 2) << ms;
    sum += ms;
  }
  EXPECT_EQ(sum, 1250u);
}

// A hold goes through the same timing as a pause and is drawn on its own: over many groups of
// a key held 100 ms with a pause of 100 ms, at 200 % and +-50 %, each wait lies in 25 to 75 ms,
// and the hold and the pause of one group are not drawn alike.
TEST(StepTimingTest, HoldsAndPausesAreVariedEachOnItsOwn) {
  FakeKeyboardOutput fake;
  RunState state;
  state.Playback = Timed(200, 50);
  ManualClock clock;
  TimedKeyboardOutput out(fake, state, clock);
  TKeyInfo held = KeyStep('A', 100);
  held.Hold = 100;
  TKeyInfos group = Group({held});
  int differing = 0;
  for (int i = 0; i < 200; ++i) {
    fake.events.clear();
    PlayGroup(out, group);
    std::vector<uint32_t> waits;
    for (const auto& event : fake.events) {
      if (event.what == "sleep" && event.ms > 0) waits.push_back(event.ms);
    }
    ASSERT_EQ(waits.size(), 2u);
    for (uint32_t ms : waits) {
      EXPECT_GE(ms, 25u);
      EXPECT_LE(ms, 75u);
    }
    if (waits[0] != waits[1]) ++differing;
  }
  EXPECT_GT(differing, 150);
}

// Each run draws from a starting state of its own, taken from the clock when the run first waits:
// two outputs at the same moment and run draw alike, and one that goes on into the next run draws
// as a fresh output at that moment does, not as its first starting state would go on.
TEST(StepTimingTest, EachRunDrawsFromANewStartingState) {
  RunState state;
  state.Playback = Timed(100, 50);
  ManualClock clock;
  const auto draw = [&](TimedKeyboardOutput& out, FakeKeyboardOutput& fake) {
    fake.events.clear();
    for (int i = 0; i < 20; ++i) out.Sleep(1000, [] { return false; });
    std::vector<uint32_t> times;
    for (const auto& event : fake.events) times.push_back(event.ms);
    return times;
  };
  FakeKeyboardOutput fakeA, fakeB, fakeC;
  TimedKeyboardOutput a(fakeA, state, clock), b(fakeB, state, clock), c(fakeC, state, clock);
  const std::vector<uint32_t> first = draw(a, fakeA);
  EXPECT_EQ(draw(b, fakeB), first);

  ++state.RunNumber;
  clock.now += 12345;
  const std::vector<uint32_t> nextRun = draw(a, fakeA);
  EXPECT_NE(nextRun, first);
  EXPECT_EQ(draw(c, fakeC), nextRun);
}

}  // namespace

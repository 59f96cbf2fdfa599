#include "platform/waiting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A clock whose waits take the time they are given, unless a served message wakes them
// first: every wakeEveryMicros the wait ends early, as a message sent by another program
// would end it.
class FakeClock : public Clock {
 public:
  explicit FakeClock(uint64_t wakeEveryMicros = 0) : wakeEvery_(wakeEveryMicros) {}

  uint64_t NowMicros() override { return now; }

  void Wait(uint32_t milliseconds) override {
    waits.push_back(milliseconds);
    uint64_t end = now + uint64_t{milliseconds} * 1000;
    if (wakeEvery_) end = std::min(end, (now / wakeEvery_ + 1) * wakeEvery_);
    // A real wait of 0 ms still lets a little time pass.
    now = std::max(end, now + 1);
  }

  uint64_t now = 5'000'123;  // not on a millisecond boundary
  std::vector<uint32_t> waits;

 private:
  uint64_t wakeEvery_;
};

TEST(PauseForTest, WaitsTheWholeTimeHoweverOftenMessagesWakeIt) {
  struct Case {
    uint32_t ms;
    uint64_t wakeEveryMicros;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{5, 0}, Case{2000, 0}, Case{2000, 37'000},
                       Case{5, 300}, Case{2147483647, 0}}) {
    FakeClock clock(c.wakeEveryMicros);
    const uint64_t start = clock.now;
    PauseFor(clock, c.ms);
    const uint64_t waited = clock.now - start;
    EXPECT_GE(waited, uint64_t{c.ms} * 1000) << c.ms << " ms, woken every " << c.wakeEveryMicros;
    // Never more than a zero-length wait's worth past the deadline.
    EXPECT_LE(waited, uint64_t{c.ms} * 1000 + 1) << c.ms << " ms";
    if (c.ms == 0) {
      EXPECT_TRUE(clock.waits.empty());
    }
  }
}

TEST(PauseForTest, AnUnwokenPauseIsOneTimedWaitAndAShortTailOfZeroLengthWaits) {
  FakeClock clock;
  PauseFor(clock, 2000);
  ASSERT_FALSE(clock.waits.empty());
  // One timed wait that stops a millisecond short, however late a timed wait may end.
  EXPECT_EQ(clock.waits.front(), 1999u);
  for (size_t i = 1; i < clock.waits.size(); ++i) EXPECT_EQ(clock.waits[i], 0u) << i;
}

TEST(WaitUntilTest, EndsAsSoonAsTheConditionHoldsOrWhenTheTimeIsOver) {
  FakeClock clock(10'000);  // a message every 10 ms
  const uint64_t start = clock.now;
  int asked = 0;
  EXPECT_TRUE(WaitUntil(clock, 1000, [&] { return ++asked == 4; }));
  EXPECT_EQ(asked, 4);
  EXPECT_LT(clock.now - start, 40'000u);

  clock.now = start;
  asked = 0;
  EXPECT_FALSE(WaitUntil(clock, 1000, [&] { return ++asked < 0; }));
  EXPECT_GE(clock.now - start, 1'000'000u);
  EXPECT_LE(clock.now - start, 1'000'001u);

  // Already true: no wait at all.
  clock.waits.clear();
  EXPECT_TRUE(WaitUntil(clock, 1000, [] { return true; }));
  EXPECT_TRUE(clock.waits.empty());
}

TEST(WaitUntilTest, TheConditionIsAskedOnceMoreAtTheEnd) {
  FakeClock clock;
  const uint64_t end = clock.now + 1'000'000;
  EXPECT_TRUE(WaitUntil(clock, 1000, [&] { return clock.now >= end; }));
}

TEST(RetryForTest, RetriesAtTheIntervalUntilSuccessOrTheEnd) {
  struct Case {
    int succeedsAt;  // the attempt that succeeds, 0: none
    bool result;
    int attempts;
  };
  // 1000 ms at 10 ms intervals: the first attempt at once, then one each 10 ms, the last
  // at the end.
  for (const Case c :
       {Case{1, true, 1}, Case{7, true, 7}, Case{101, true, 101}, Case{0, false, 101}}) {
    FakeClock clock;
    const uint64_t start = clock.now;
    std::vector<uint64_t> times;
    const bool result = RetryFor(clock, 1000, 10, [&] {
      times.push_back(clock.now - start);
      return static_cast<int>(times.size()) == c.succeedsAt;
    });
    EXPECT_EQ(result, c.result) << "succeeds at " << c.succeedsAt;
    ASSERT_EQ(static_cast<int>(times.size()), c.attempts) << "succeeds at " << c.succeedsAt;
    EXPECT_EQ(times.front(), 0u);
    for (size_t i = 1; i < times.size(); ++i) {
      EXPECT_GE(times[i] - times[i - 1], 10'000u) << "attempt " << i + 1;
      EXPECT_LE(times[i] - times[i - 1], 10'001u) << "attempt " << i + 1;
    }
    if (!c.result) {
      EXPECT_GE(times.back(), 1'000'000u);
    }
  }
}

TEST(RetryForTest, MessagesServedMeanwhileDoNotShortenTheInterval) {
  FakeClock clock(3'000);  // woken every 3 ms
  const uint64_t start = clock.now;
  std::vector<uint64_t> times;
  EXPECT_FALSE(RetryFor(clock, 50, 20, [&] {
    times.push_back(clock.now - start);
    return false;
  }));
  ASSERT_EQ(times.size(), 4u);  // at 0, 20, 40 and 50 ms
  EXPECT_GE(times[1], 20'000u);
  EXPECT_GE(times[2], 40'000u);
  EXPECT_GE(times[3], 50'000u);
}

}  // namespace

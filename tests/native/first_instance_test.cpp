#include "platform/first_instance.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/hand_over.h"

namespace {

constexpr IntegrityLevel kLow = 0x1000;
constexpr IntegrityLevel kMedium = 0x2000;
constexpr IntegrityLevel kMediumPlus = 0x2100;
constexpr IntegrityLevel kHigh = 0x3000;
constexpr IntegrityLevel kSystem = 0x4000;

TEST(FirstInstance, EachLevelHasAMutexOfItsOwnInTheSession) {
  struct Case {
    std::optional<uint32_t> rid;
    const char* name;
  };
  const Case cases[] = {
      {0x0000, "Local\\Strokewright.Instance.IL0000"},
      {kLow, "Local\\Strokewright.Instance.IL1000"},
      {kMedium, "Local\\Strokewright.Instance.IL2000"},
      {kMediumPlus, "Local\\Strokewright.Instance.IL2100"},
      {kHigh, "Local\\Strokewright.Instance.IL3000"},
      {kSystem, "Local\\Strokewright.Instance.IL4000"},
      {0x1A2B, "Local\\Strokewright.Instance.IL1A2B"},
      // No level told, or one beyond 16 bits: one level of their own.
      {std::nullopt, "Local\\Strokewright.Instance.ILFFFF"},
      {0x10000, "Local\\Strokewright.Instance.ILFFFF"},
      {0xFFFFFFFF, "Local\\Strokewright.Instance.ILFFFF"},
  };
  std::set<std::string> names;
  for (const Case& c : cases) {
    const std::string name = InstanceMutexName(IntegrityLevelOf(c.rid));
    EXPECT_EQ(name, c.name) << (c.rid ? *c.rid : 0u);
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 8u);
}

// Only a window that answers with the second start's own level gets the file: not a window
// of another program of the same class (no answer, or any other value), nor the program at
// another level, whichever way the rights differ.
TEST(FirstInstance, OnlyTheProgramsWindowOfTheOwnLevelIsTheFirst) {
  struct Case {
    IntegrityLevel own;
    std::optional<uint32_t> answer;
    bool first;
  };
  const Case cases[] = {
      {kMedium, InstanceAnswer(kMedium), true},
      {kHigh, InstanceAnswer(kHigh), true},
      {kUnknownIntegrityLevel, InstanceAnswer(kUnknownIntegrityLevel), true},
      {kMedium, std::nullopt, false},
      {kMedium, 0, false},
      {kMedium, 1, false},  // TRUE, what a window that takes any message might say
      {kMedium, kMedium, false},
      {kMedium, InstanceAnswer(kMedium) ^ 0x00010000u, false},
      {kMedium, InstanceAnswer(kHigh), false},
      {kHigh, InstanceAnswer(kMedium), false},
      {kMedium, InstanceAnswer(kMediumPlus), false},
      {kMedium, InstanceAnswer(kLow), false},
      {kMedium, InstanceAnswer(kUnknownIntegrityLevel), false},
      {kUnknownIntegrityLevel, InstanceAnswer(kMedium), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsFirstOfLevel(c.answer, c.own), c.first)
        << std::hex << "own " << c.own << " answer " << (c.answer ? *c.answer : 0xDEADu);
  }
}

// Time that passes only when waited for.
class FakeClock : public Clock {
 public:
  uint64_t NowMicros() override { return now; }
  void Wait(uint32_t milliseconds) override { now += uint64_t{milliseconds} * 1000 + 1; }
  uint32_t NowMs() const { return static_cast<uint32_t>(now / 1000); }

  uint64_t now = 0;
};

// A window of the main window's class in another process, as the system shows it over time.
struct FakeWindow {
  uint32_t appearsMs = 0;
  uint32_t goneMs = UINT32_MAX;
  std::optional<uint32_t> answer;
  bool takes = true;  // takes a hand-over
};

class FakeSearch : public FirstInstanceSearch {
 public:
  FakeSearch(FakeClock& clock, std::vector<FakeWindow> windows, uint32_t firstEndsMs)
      : clock_(clock), windows_(std::move(windows)), firstEndsMs_(firstEndsMs) {}

  bool TakeOver() override { return clock_.NowMs() >= firstEndsMs_; }
  std::vector<Window> Candidates() override {
    std::vector<Window> shown;
    for (Window i = 0; i < windows_.size(); ++i)
      if (Exists(i)) shown.push_back(i);
    return shown;
  }
  std::optional<uint32_t> Ask(Window window) override {
    if (!Exists(window)) return std::nullopt;
    return windows_[window].answer;
  }
  bool Hand(Window window, const std::string& bytes) override {
    handed.push_back(window);
    handedBytes = bytes;
    return Exists(window) && windows_[window].takes;
  }

  std::vector<Window> handed;
  std::string handedBytes;

 private:
  bool Exists(Window window) const {
    const FakeWindow& w = windows_[window];
    return clock_.NowMs() >= w.appearsMs && clock_.NowMs() < w.goneMs;
  }

  FakeClock& clock_;
  std::vector<FakeWindow> windows_;
  uint32_t firstEndsMs_;
};

TEST(FirstInstance, TheSecondStartHandsOverWaitsOrRunsAsTheCasesSay) {
  constexpr uint32_t kWait = 10000;
  constexpr uint32_t kNever = UINT32_MAX;
  const uint32_t mine = InstanceAnswer(kMedium);
  const uint32_t elevated = InstanceAnswer(kHigh);
  struct Case {
    const char* what;
    std::vector<FakeWindow> windows;
    uint32_t firstEndsMs;
    SecondStartOutcome outcome;
    // When the outcome came, within a poll's length.
    uint32_t atMs;
    std::vector<FirstInstanceSearch::Window> handed;
  };
  const std::vector<Case> cases = {
      {"the first answers at once",
       {{0, kNever, mine}},
       kNever,
       SecondStartOutcome::kHandedOver,
       0,
       {0}},
      {"the first's window comes late",
       {{3000, kNever, mine}},
       kNever,
       SecondStartOutcome::kHandedOver,
       3000,
       {0}},
      {"another program's window of the class is passed over",
       {{0, kNever, std::nullopt}, {0, kNever, 0}, {0, kNever, 1}, {0, kNever, mine}},
       kNever,
       SecondStartOutcome::kHandedOver,
       0,
       {3}},
      {"an elevated copy gets nothing, and the time runs out",
       {{0, kNever, elevated}},
       kNever,
       SecondStartOutcome::kNoFirst,
       kWait,
       {}},
      {"no window at all", {}, kNever, SecondStartOutcome::kNoFirst, kWait, {}},
      {"a first that refuses is asked again until the time is out",
       {{0, kNever, mine, false}},
       kNever,
       SecondStartOutcome::kNoFirst,
       kWait,
       {0}},
      {"the first ends before it has a window",
       {},
       2000,
       SecondStartOutcome::kFirstEnded,
       2000,
       {}},
      {"the first closes its window and ends while the second waits",
       {{0, 500, mine, false}},
       700,
       SecondStartOutcome::kFirstEnded,
       700,
       {0}},
      {"the first had ended when the search began",
       {{0, kNever, mine}},
       0,
       SecondStartOutcome::kFirstEnded,
       0,
       {}},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    FakeSearch search(clock, c.windows, c.firstEndsMs);
    const SecondStartOutcome outcome =
        HandToFirstInstance(search, clock, kMedium, "C:\\a b\\group.swq", kWait);
    EXPECT_EQ(outcome, c.outcome) << c.what;
    EXPECT_GE(clock.NowMs(), c.atMs) << c.what;
    EXPECT_LE(clock.NowMs(), c.atMs + kFirstInstancePollMs) << c.what;
    std::set<FirstInstanceSearch::Window> handedTo(search.handed.begin(), search.handed.end());
    EXPECT_EQ(handedTo, std::set<FirstInstanceSearch::Window>(c.handed.begin(), c.handed.end()))
        << c.what;
    if (outcome == SecondStartOutcome::kHandedOver) {
      EXPECT_EQ(ReadHandOver(kHandOverMagic, search.handedBytes.data(), search.handedBytes.size()),
                "C:\\a b\\group.swq");
    }
  }
}

TEST(FirstInstance, APathTooLongToHandIsNotSentAndTheSecondRunsAtOnce) {
  FakeClock clock;
  FakeSearch search(clock, {{0, UINT32_MAX, InstanceAnswer(kMedium)}}, UINT32_MAX);
  const std::string path(kMaxHandOverBytes, 'a');
  EXPECT_EQ(HandToFirstInstance(search, clock, kMedium, path, 10000), SecondStartOutcome::kNoFirst);
  EXPECT_TRUE(search.handed.empty());
  EXPECT_EQ(clock.NowMs(), 0u);
}

}  // namespace

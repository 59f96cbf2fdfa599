#include "playback/front_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fake_clock.h"
#include "fake_front_window.h"
#include "fake_keyboard_output.h"
#include "platform/win_constants.h"
#include "playback/key_synthesis.h"
#include "step_builders.h"

namespace {

using namespace win;

constexpr uint32_t kTarget = 10;
constexpr uint32_t kOther = 20;
constexpr uint8_t kX = 'X';

struct DecisionCase {
  const char* what;
  uint32_t front;
  bool followsFront;
  bool stops;
  uint32_t target;
};

TEST(FrontWatchTest, DecidesOverTheWindowInFront) {
  const DecisionCase cases[] = {
      {"another process", kOther, false, true, kTarget},
      {"the target's own dialog or other window", kTarget, false, false, kTarget},
      {"another process after an Alt or Win step", kOther, true, false, kOther},
      {"the target still, after an Alt or Win step", kTarget, true, false, kTarget},
      {"no window in front for a moment", 0, false, false, kTarget},
      {"no window in front yet after an Alt or Win step", 0, true, false, kTarget},
      {"this program's window", FakeFrontWindow::kOwn, false, true, kTarget},
      {"this program's window after an Alt or Win step", FakeFrontWindow::kOwn, true, true,
       kTarget},
  };
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(c.what);
    const FrontDecision decision =
        DecideFront(kTarget, c.front, FakeFrontWindow::kOwn, c.followsFront);
    EXPECT_EQ(decision.stops, c.stops);
    EXPECT_EQ(decision.target, c.target);
  }
}

TEST(FrontWatchTest, StepsThatMayMoveTheFront) {
  const struct {
    const char* what;
    TKeyInfo step;
    bool moves;
  } cases[] = {
      {"Alt+Tab", KeyStep(VK_TAB, 0, false, false, true), true},
      {"Alt+F4", KeyStep(VK_F1 + 3, 0, false, false, true), true},
      {"Shift+Alt+Tab", KeyStep(VK_TAB, 0, true, false, true), true},
      {"the left Windows key", KeyStep(VK_LWIN), true},
      {"the right Windows key", KeyStep(VK_RWIN), true},
      {"Alt alone", KeyStep(VK_MENU), true},
      {"the right Alt alone", KeyStep(VK_RMENU), true},
      {"Ctrl+Esc", KeyStep(VK_ESCAPE, 0, false, true), true},
      {"Esc", KeyStep(VK_ESCAPE), false},
      {"Tab", KeyStep(VK_TAB), false},
      {"Ctrl+Tab", KeyStep(VK_TAB, 0, false, true), false},
      {"a plain key", KeyStep(kX), false},
      {"no key, only a pause", KeyStep(0, 0, false, false, true), false},
      {"a text step", TextStep("x"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MovesFront(c.step), c.moves);
  }
}

// A desktop for a group: each X pressed, and each Tab, may change the front; every wait moves
// the clock on by its time, and the keys still down are counted.
class FrontWatchPlayTest : public ::testing::Test {
 protected:
  class DesktopOutput : public FakeKeyboardOutput {
   public:
    explicit DesktopOutput(ManualClock& clock) : clock_(clock) {}
    void Inject(uint8_t vk, uint8_t flags) override {
      FakeKeyboardOutput::Inject(vk, flags);
      const bool up = (flags & KEYEVENTF_KEYUP) != 0;
      down[vk] += up ? -1 : 1;
      if (up) return;
      if (vk == kX) ++typed;
      if (vk == kX && onX) onX(typed);
      if (vk == VK_TAB && onTab) onTab();
    }
    void Sleep(uint32_t ms, const std::function<bool()>& stopped) override {
      clock_.now += uint64_t{ms} * 1000;
      FakeKeyboardOutput::Sleep(ms, stopped);
    }
    bool AllUp() const {
      for (const auto& [vk, count] : down) {
        if (count != 0) return false;
      }
      return true;
    }

    int typed = 0;
    std::map<int, int> down;
    std::function<void(int typed)> onX;
    std::function<void()> onTab;

   private:
    ManualClock& clock_;
  };

  StopCause Play(TKeyInfos group) {
    const StopCause before = watch.Begin({}, {});
    if (before != StopCause::kNone) return before;
    const StopCause cause = PlayGroup(out, group, watch);
    return cause != StopCause::kNone ? cause : watch.FinalCause();
  }

  ManualClock clock;
  FakeFrontWindow front;
  NoWatch user;
  RunState state;
  DesktopOutput out{clock};
  FrontWatch watch{user, front, clock, state};
};

// Eight X with 300 ms pauses, the front changing after the third: another process's window
// stops the group at the next boundary, its keys all up; the target's own other window, a
// moment without any, and the option turned off let it type on.
TEST_F(FrontWatchPlayTest, AnotherProgramInFrontStopsTheGroup) {
  const struct {
    const char* what;
    uint32_t front;
    bool option;
    int typed;
    StopCause cause;
  } cases[] = {
      {"another program", kOther, true, 3, StopCause::kFront},
      {"this program", FakeFrontWindow::kOwn, true, 3, StopCause::kFront},
      {"another window of the target", kTarget, true, 8, StopCause::kNone},
      {"no window", 0, true, 8, StopCause::kNone},
      {"another program, the option off", kOther, false, 8, StopCause::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    front.front = kTarget;
    out.typed = 0;
    state.Playback.stopOnFrontChange = c.option;
    out.onX = [&](int typed) {
      if (typed == 3) front.front = c.front;
    };
    EXPECT_EQ(Play(Group(std::vector<TKeyInfo>(8, KeyStep(kX, 300)))), c.cause);
    watch.End();
    EXPECT_EQ(out.typed, c.typed);
    EXPECT_TRUE(out.AllUp());
  }
}

// A Tab that brings another program forward: with Alt held, the group made the change and
// goes on there, and that program is now the target, so a third program coming forward later
// stops it; a Tab without Alt is no switch of the group's, and the group stops after it.
TEST_F(FrontWatchPlayTest, ASwitchTheGroupMakesMovesItsTarget) {
  for (const bool alt : {true, false}) {
    SCOPED_TRACE(alt ? "Alt+Tab" : "Tab");
    front.front = kTarget;
    out.typed = 0;
    out.onTab = [&] { front.front = kOther; };
    out.onX = [&](int typed) {
      if (typed == 4) front.front = kOther + 1;
    };
    std::vector<TKeyInfo> steps = {KeyStep(kX, 300), KeyStep(VK_TAB, 300, false, false, alt)};
    steps.insert(steps.end(), 5, KeyStep(kX, 300));
    EXPECT_EQ(Play(Group(steps)), StopCause::kFront);
    watch.End();
    EXPECT_EQ(out.typed, alt ? 4 : 1);
    EXPECT_TRUE(out.AllUp());
  }
}

// The front is looked at after the group's last step and in the gap before the next group of
// the run, so that a window that comes forward there pauses the run before another group
// types; once the run has paused (End), the next group aims at the window then in front.
TEST_F(FrontWatchPlayTest, AWindowThatComesForwardAtTheGroupsEdgeIsSeen) {
  // Without pauses the clock stands still: inside the group the front is looked at only now
  // and then, but the final question always looks.
  out.onX = [&](int typed) {
    if (typed == 3) front.front = kOther;
  };
  EXPECT_EQ(Play(Group(std::vector<TKeyInfo>(3, KeyStep(kX)))), StopCause::kFront);
  watch.End();

  front.front = kTarget;
  out.onX = nullptr;
  EXPECT_EQ(Play(Group({KeyStep(kX)})), StopCause::kNone);
  front.front = kOther;
  EXPECT_EQ(watch.Begin({}, {}), StopCause::kFront);
  watch.End();
  EXPECT_EQ(Play(Group({KeyStep(kX)})), StopCause::kNone);
}

// However slow the system is to tell which window is in front, a group without pauses spends at
// most a small share of its time asking; where it answers at once, it is asked every
// millisecond.
TEST_F(FrontWatchPlayTest, LooksTakeASmallShareOfTheTimeAtMost) {
  class TimedKeys : public FakeKeyboardOutput {
   public:
    explicit TimedKeys(ManualClock& clock) : clock_(clock) {}
    void Inject(uint8_t, uint8_t) override { clock_.now += 50; }

   private:
    ManualClock& clock_;
  };
  for (const uint64_t lookMicros : {0, 40, 200}) {
    SCOPED_TRACE(lookMicros);
    TimedKeys keys(clock);
    front.clock = &clock;
    front.lookMicros = lookMicros;
    front.looks = 0;
    const uint64_t start = clock.now;
    TKeyInfos group = Group(std::vector<TKeyInfo>(4000, KeyStep(kX)));
    ASSERT_EQ(watch.Begin({}, {}), StopCause::kNone);
    ASSERT_EQ(PlayGroup(keys, group, watch), StopCause::kNone);
    ASSERT_EQ(watch.FinalCause(), StopCause::kNone);
    watch.End();
    const uint64_t elapsed = clock.now - start;
    // The group's 400 ms, and the looks at its start and end besides.
    EXPECT_LE(front.looks * lookMicros, elapsed / FrontWatch::kLookShare + 3 * lookMicros);
    if (lookMicros == 0) {
      EXPECT_GE(front.looks, static_cast<int>(elapsed / 1000));
    }
  }
}

}  // namespace

#include "playback/run_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/user_error.h"
#include "fake_foreground_rights.h"
#include "fake_hotkey_port.h"
#include "fake_keyboard_output.h"
#include "fake_playback_watch.h"
#include "fake_run_host.h"
#include "platform/win_constants.h"
#include "playback/foreground_check.h"

namespace {

using Message = FakeRunHost::Message;
using Log = std::vector<std::string>;

constexpr int32_t kF11 = win::VK_F11;
constexpr int32_t kF12 = win::VK_F12;
constexpr uint8_t kStepKey = 'A';

// Records playback like FakeKeyboardOutput and marks each group in the shared log when its
// key step presses kStepKey; duringGroup runs at that moment, as a user pressing a hotkey
// while the group plays.
class GroupOutput : public FakeKeyboardOutput {
 public:
  explicit GroupOutput(Log& log) : log_(log) {}

  void Inject(uint8_t vk, uint8_t flags) override {
    FakeKeyboardOutput::Inject(vk, flags);
    if (vk != kStepKey || flags != 0) return;
    ++groups;
    log_.push_back("group " + std::to_string(groups));
    if (duringGroup) duringGroup(groups);
  }

  int groups = 0;
  std::function<void(int group)> duringGroup;

 private:
  Log& log_;
};

// A group as compiling makes it: the title element, a text step, a key step, the empty
// insertion column. The text step comes first so that a clipboard failure plays nothing.
TKeyInfos Group() {
  TKeyInfos table(4);
  table[1].Kind = StepKind::kText;
  table[1].KeyName = "[TEXT]";
  table[1].Text = "hi";
  table[2].KeyName = "A";
  table[2].KeyValue = kStepKey;
  table[2].Time = 5;
  return table;
}

std::string Start(const std::string& key) {
  return "all caption " + StartCaption(key).Text();
}
std::string Pause(const std::string& key) {
  return "all caption " + PauseCaption(key).Text();
}

const Log kEndSteps = {"unregister 1", "unregister 2", Start("F11"), "disable all", "disable one"};

// The main window armed by the Set Hotkey dialog with F11 and F12 after compiling a group
// of total times: both hotkeys registered, both labels enabled, nothing played yet.
class RunControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Arm(3);
    port.registered = {{1, kF11}, {2, kF12}};
    host.ShowHotkey1Text(StartCaption("F11").Text());
    host.ShowHotkey1Armed(true);
    host.ShowHotkey2Armed(true);
    log.clear();
  }

  void Arm(int32_t total) {
    state.KeyInfos = Group();
    state.TotalTimes = total;
    state.HotKeyIdAll = 1;
    state.HotKeyIdOne = 2;
    state.HotKeyVkAll = kF11;
    state.HotKeyVkOne = kF12;
    state.HotkeysRegistered = true;
  }

  void Press(int32_t vk) { host.queue.push_back({Message::HotKey, vk, 0}); }

  // Takes the oldest posted message and hands it to its handler, as the message loop does.
  void DeliverOne() {
    const FakeRunHost::Queued next = host.queue.front();
    host.queue.pop_front();
    if (next.message == Message::HotKey) {
      control.WMHotKey(next.vk);
    } else {
      control.WMPlayGroup(next.request);
    }
  }

  void RunLoop() {
    for (int delivered = 0; !host.queue.empty(); ++delivered) {
      ASSERT_LT(delivered, 100) << "the requests never stop";
      DeliverOne();
    }
  }

  long Count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }

  void ExpectEnded() const {
    EXPECT_FALSE(state.PlayAll);
    EXPECT_TRUE(port.registered.empty());
    EXPECT_FALSE(host.allEnabled);
    EXPECT_FALSE(host.oneEnabled);
    EXPECT_EQ(host.allCaption, StartCaption("F11").Text());
    EXPECT_TRUE(host.queue.empty());
  }

  Log log;
  RunState state;
  GroupOutput out{log};
  FakeHotkeyPort port{log};
  FakeRunHost host{log};
  FakeForegroundRights rights;
  FakePlaybackWatch watch;
  RunControl control{state, out, port, host, rights, watch};
};

TEST_F(RunControlTest, Hotkey1PlaysTheTotalAndTheNextRequestEndsTheRun) {
  Press(kF11);
  RunLoop();

  Log expected = {Pause("F11"), "post",      "repaint", "group 1", "current 1", "post",
                  "group 2",    "current 2", "post",    "group 3", "current 3", "post"};
  expected.insert(expected.end(), kEndSteps.begin(), kEndSteps.end());
  EXPECT_EQ(log, expected);
  ExpectEnded();
  EXPECT_EQ(state.CurrentTimes, 4);
  EXPECT_EQ(host.currentText, "3");
  // Each group is the whole table: the text step's paste and the key step, every time.
  EXPECT_EQ(std::count(out.events.begin(), out.events.end(), FakeKeyboardOutput::Clip("hi")), 3);
}

struct HotKeyCase {
  int32_t vk;
  bool playAllBefore;
  Log expected;
  bool playAllAfter;
};

// One press from the armed state, handled alone. The captions name the picked hotkey 1,
// here another key than the registered one, as after a cancelled Set Hotkey dialog.
TEST_F(RunControlTest, HotKeyHandlerTogglesPostsAndAlwaysRepaints) {
  const HotKeyCase cases[] = {
      {kF11, false, {Pause("F3"), "post", "repaint"}, true},
      {kF11, true, {Start("F3"), "repaint"}, false},
      {kF12, false, {"post", "repaint"}, false},
      {kF12, true, {"post", "repaint"}, false},
      {win::VK_ESCAPE, true, {"repaint"}, true},
  };
  state.HotKeyNameAll = "F3";
  for (const HotKeyCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.vk) + (c.playAllBefore ? " while playing" : " while armed"));
    log.clear();
    host.queue.clear();
    state.PlayAll = c.playAllBefore;
    control.WMHotKey(c.vk);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(state.PlayAll, c.playAllAfter);
    EXPECT_EQ(state.CurrentTimes, 0);
  }
}

// The press waits in the queue ahead of the request that the playing group posts, and takes
// that request back: no group plays after the press. Resuming goes on from the count.
TEST_F(RunControlTest, APauseBetweenGroupsLetsNoOtherGroupPlayAndResumeGoesOn) {
  Arm(10);
  out.duringGroup = [&](int group) {
    if (group == 1) Press(kF11);
  };
  Press(kF11);
  RunLoop();

  const Log expected = {Pause("F11"), "post", "repaint",    "group 1",
                        "current 1",  "post", Start("F11"), "repaint"};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(state.PlayAll);
  EXPECT_EQ(state.CurrentTimes, 1);
  EXPECT_EQ(port.registered.size(), 2u);
  EXPECT_TRUE(host.allEnabled && host.oneEnabled);

  out.duringGroup = nullptr;
  Press(kF11);
  RunLoop();
  EXPECT_EQ(out.groups, 10);
  EXPECT_EQ(host.currentText, "10");
  ExpectEnded();
}

// Hotkey 2 stops the chain and adds a request: the queued one and the new one play.
TEST_F(RunControlTest, HotkeyTwoDuringContinuousPlaybackPlaysTwoMoreAndKeepsPauseCaption) {
  Arm(10);
  out.duringGroup = [&](int group) {
    if (group == 1) Press(kF12);
  };
  Press(kF11);
  RunLoop();

  EXPECT_EQ(out.groups, 3);
  EXPECT_EQ(host.currentText, "3");
  EXPECT_FALSE(state.PlayAll);
  EXPECT_EQ(host.allCaption, PauseCaption("F11").Text());
  EXPECT_EQ(port.registered.size(), 2u);
}

// Off and on again during one group: the first press takes back the chain's request, the
// second starts a chain of its own, and the run ends at the total.
TEST_F(RunControlTest, OffAndOnAgainDuringAGroupLeavesOneChain) {
  Arm(5);
  out.duringGroup = [&](int group) {
    if (group != 1) return;
    Press(kF11);
    Press(kF11);
  };
  Press(kF11);
  RunLoop();

  EXPECT_EQ(out.groups, 5);
  EXPECT_EQ(host.currentText, "5");
  EXPECT_EQ(state.CurrentTimes, 6);
  EXPECT_EQ(Count("unregister 1"), 1);
  ExpectEnded();
}

// Requests of hotkey 2 queued before the end: the first beyond the total ends the run, and
// the rest find it ended and do nothing.
TEST_F(RunControlTest, RequestsQueuedBeforeTheEndDoNothingAfterIt) {
  Arm(2);
  out.duringGroup = [&](int group) {
    if (group != 1) return;
    for (int i = 0; i < 3; ++i) Press(kF12);
  };
  Press(kF12);
  RunLoop();

  EXPECT_EQ(out.groups, 2);
  const Log tail(log.end() - static_cast<long>(kEndSteps.size()), log.end());
  EXPECT_EQ(tail, kEndSteps);
  EXPECT_EQ(Count("unregister 1"), 1);
  EXPECT_EQ(state.CurrentTimes, 3);
  EXPECT_EQ(host.currentText, "2");
  ExpectEnded();
}

// A key and a total of zero or less.
class RunControlEmptyTotalTest : public RunControlTest,
                                 public ::testing::WithParamInterface<std::pair<int32_t, int32_t>> {
};

TEST_P(RunControlEmptyTotalTest, FirstRequestEndsTheRunWithoutPlaying) {
  const auto [vk, total] = GetParam();
  Arm(total);
  Press(vk);
  RunLoop();
  EXPECT_EQ(out.groups, 0);
  EXPECT_EQ(state.CurrentTimes, 1);
  EXPECT_EQ(host.currentText, "0");
  ExpectEnded();
}

INSTANTIATE_TEST_SUITE_P(EitherHotkey, RunControlEmptyTotalTest,
                         ::testing::Values(std::pair{kF11, 0}, std::pair{kF12, 0},
                                           std::pair{kF11, -5}));

// A window in front with more rights than ours refuses the group before a single keystroke:
// it is not counted, and continuous playback pauses with the hotkeys still armed, so that one
// press of hotkey 1 goes on once the window is gone.
TEST_F(RunControlTest, AGroupRefusedForAWindowWithHigherRightsIsNotCountedAndPauses) {
  Arm(1);
  Press(kF11);
  DeliverOne();
  rights.foreground = {IntegrityReading::Status::kRead, 0x3000};
  log.clear();
  try {
    DeliverOne();
    ADD_FAILURE() << "no error left the handler";
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), kHigherRightsText);
  }
  EXPECT_EQ(log, (Log{Start("F11")}));
  EXPECT_EQ(out.groups, 0);
  EXPECT_TRUE(host.queue.empty());
  EXPECT_FALSE(state.PlayAll);
  EXPECT_EQ(state.CurrentTimes, 0);
  EXPECT_EQ(host.currentText, "0");
  EXPECT_EQ(port.registered.size(), 2u);

  rights.foreground = {IntegrityReading::Status::kRead, 0x2000};
  Press(kF11);
  RunLoop();
  EXPECT_EQ(out.groups, 1) << "the run of one group plays it after the refusal";
  EXPECT_EQ(host.currentText, "1");
  ExpectEnded();
}

// A watch that cannot start refuses the group before a single keystroke, as a window with
// higher rights does: nothing would stop it when the user acts. The run pauses armed, and goes
// on once the watch starts.
TEST_F(RunControlTest, AGroupWhoseWatchCannotStartIsNotPlayedAndPauses) {
  Arm(2);
  watch.startError = "no raw input";
  Press(kF11);
  DeliverOne();
  try {
    DeliverOne();
    ADD_FAILURE() << "no error left the handler";
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "no raw input");
  }
  EXPECT_EQ(out.groups, 0);
  EXPECT_TRUE(host.queue.empty());
  EXPECT_FALSE(state.PlayAll);
  EXPECT_EQ(state.CurrentTimes, 0);
  EXPECT_EQ(host.currentText, "0");
  EXPECT_EQ(host.allCaption, StartCaption("F11").Text());
  EXPECT_EQ(port.registered.size(), 2u);

  watch.startError.clear();
  Press(kF11);
  RunLoop();
  EXPECT_EQ(out.groups, 2);
  ExpectEnded();
}

// A new group compiled while a run goes on ends that run at once: the request its chain left
// in the queue and a press queued before the hotkeys were released play nothing, and the new
// run starts from 0 once its hotkeys are armed and pressed.
TEST_F(RunControlTest, ANewGroupDropsTheRequestsOfTheRunBefore) {
  Arm(60);
  Press(kF11);
  DeliverOne();
  DeliverOne();
  ASSERT_EQ(out.groups, 1);
  ASSERT_EQ(host.queue.size(), 1u) << "the chain's next request waits";
  Press(kF12);

  BeginRun(state, Group(), 1);
  ReleaseHotkeys(state, port);
  RunLoop();
  EXPECT_EQ(out.groups, 1);
  EXPECT_EQ(state.CurrentTimes, 0);
  EXPECT_FALSE(state.PlayAll);
  EXPECT_TRUE(port.registered.empty());

  port.registered = {{1, kF11}, {2, kF12}};
  state.HotkeysRegistered = true;
  Press(kF12);
  RunLoop();
  EXPECT_EQ(out.groups, 2);
  EXPECT_EQ(state.CurrentTimes, 1);
  EXPECT_EQ(host.currentText, "1");
}

// Only a request that run control posted for the current run plays, and only while that run
// is armed: not one of another program (any number, most often 0), not one left from an
// earlier group, not one queued before the Set Hotkey dialog released the hotkeys.
TEST_F(RunControlTest, OnlyRequestsPostedForTheArmedRunPlay) {
  struct Case {
    const char* what;
    std::function<uint32_t()> request;
  };
  const auto posted = [this] {
    Press(kF12);
    DeliverOne();
    const uint32_t request = host.queue.back().request;
    host.queue.clear();
    return request;
  };
  const Case cases[] = {
      {"a number never posted", [] { return 0u; }},
      {"another number never posted", [] { return 0x401u; }},
      {"one handled before",
       [&] {
         const uint32_t request = posted();
         control.WMPlayGroup(request);
         return request;
       }},
      {"one of an earlier group",
       [&] {
         const uint32_t request = posted();
         BeginRun(state, Group(), 3);
         return request;
       }},
      {"one queued before the hotkeys were released",
       [&] {
         const uint32_t request = posted();
         ReleaseHotkeys(state, port);
         return request;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const uint32_t request = c.request();
    const int groups = out.groups;
    const int64_t count = state.CurrentTimes;
    log.clear();
    control.WMPlayGroup(request);
    EXPECT_EQ(out.groups, groups);
    EXPECT_EQ(state.CurrentTimes, count);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(host.queue.empty());
  }
}

// A group asked for while one of the program's own windows is in front would type into the
// program: it is not played or counted, the run pauses with its hotkeys armed and the hotkey 1
// line says why. Once the target is in front again, either hotkey goes on.
TEST_F(RunControlTest, AGroupAskedForWhileTheProgramIsInFrontIsRefused) {
  Arm(5);
  rights.foreground = {IntegrityReading::Status::kOwn, 0};
  for (const int32_t vk : {kF12, kF11}) {
    SCOPED_TRACE(vk);
    Press(vk);
    RunLoop();
    EXPECT_EQ(out.groups, 0);
    EXPECT_EQ(state.CurrentTimes, 0);
    EXPECT_EQ(host.currentText, "0");
    EXPECT_FALSE(state.PlayAll);
    EXPECT_EQ(host.allCaption, OwnWindowCaption("F11").Text());
    EXPECT_EQ(port.registered.size(), 2u);
    EXPECT_TRUE(host.allEnabled && host.oneEnabled);
  }

  rights.foreground = {IntegrityReading::Status::kRead, 0x2000};
  Press(kF12);
  RunLoop();
  EXPECT_EQ(out.groups, 1);
  EXPECT_EQ(host.currentText, "1");
  EXPECT_EQ(host.allCaption, StartCaption("F11").Text());
}

// The error leaves the handler before the count text and the next request; the chain stops
// with playback still on, so the next press of hotkey 1 only turns it off.
TEST_F(RunControlTest, ClipboardFailureStopsTheChainWithPlaybackStillOn) {
  Press(kF11);
  DeliverOne();
  out.clipboardLocked = true;
  log.clear();
  try {
    DeliverOne();
    ADD_FAILURE() << "the clipboard's error did not leave the handler";
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "Cannot open clipboard");
  }
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(host.queue.empty());
  EXPECT_TRUE(state.PlayAll);
  EXPECT_EQ(state.CurrentTimes, 1);
  EXPECT_EQ(host.allCaption, PauseCaption("F11").Text());

  out.clipboardLocked = false;
  Press(kF11);
  RunLoop();
  EXPECT_EQ(log, (Log{Start("F11"), "repaint"}));
  EXPECT_FALSE(state.PlayAll);

  Press(kF11);
  DeliverOne();
  DeliverOne();
  EXPECT_EQ(out.groups, 1);
  EXPECT_EQ(host.currentText, "2");
}

// A run of the largest total still ends, and the count never overflows.
TEST_F(RunControlTest, LargestTotalStillEndsWithoutOverflow) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  Arm(kMax);
  state.CurrentTimes = kMax - 1;
  Press(kF12);
  RunLoop();
  EXPECT_EQ(out.groups, 1);
  EXPECT_EQ(host.currentText, "2147483647");

  Press(kF12);
  RunLoop();
  EXPECT_EQ(out.groups, 1);
  EXPECT_EQ(state.CurrentTimes, kMax);
  EXPECT_EQ(Count("unregister 1"), 1);
  ExpectEnded();
}

struct StopCase {
  StopCause cause;
  const char* caption;
};

class RunControlStopTest : public RunControlTest, public ::testing::WithParamInterface<StopCase> {
 protected:
  // One group played and counted, then the run paused, its hotkey 1 line saying why.
  void ExpectPausedAfterOneGroup() const {
    EXPECT_EQ(out.groups, 1);
    EXPECT_EQ(state.CurrentTimes, 1);
    EXPECT_EQ(host.currentText, "1");
    EXPECT_FALSE(state.PlayAll);
    EXPECT_EQ(host.allCaption, GetParam().caption);
  }
};

// A group stopped by hotkey 1 or by the user taking over counts as played and pauses the run:
// no next request. Hotkey 1's stop leaves the usual caption, the user's says why; hotkey 1 then
// goes on with the next group, and the caption is the usual one again.
TEST_P(RunControlStopTest, AStoppedGroupCountsAndPausesTheRunUntilHotkey1) {
  Arm(5);
  watch.cause = GetParam().cause;
  watch.stopAfter = 1;  // before the key step, after the text step
  Press(kF11);
  RunLoop();
  EXPECT_EQ(out.groups, 0);
  EXPECT_EQ(state.CurrentTimes, 1);
  EXPECT_EQ(host.currentText, "1");
  EXPECT_FALSE(state.PlayAll);
  EXPECT_EQ(host.allCaption, GetParam().caption);
  EXPECT_EQ(watch.begun, 1);
  EXPECT_EQ(watch.ended, 1);
  EXPECT_EQ(watch.hotkeys[0], (Hotkey{win::VK_F11, 0}));
  EXPECT_EQ(watch.hotkeys[1], (Hotkey{win::VK_F12, 0}));

  watch.cause = StopCause::kNone;
  Press(kF11);
  DeliverOne();
  EXPECT_EQ(host.allCaption, PauseCaption("F11").Text());
  DeliverOne();
  EXPECT_EQ(out.groups, 1);
  EXPECT_EQ(host.currentText, "2");
}

// A stop that the watch saw only after the group's last step, the press falling into the last
// pause's final moments, pauses the run as one inside the group: whichever hotkey started it,
// nothing more plays, and hotkey 1's press is never taken for a start.
TEST_P(RunControlStopTest, AStopAtTheGroupsLastMomentPausesTheRun) {
  for (const int32_t start : {kF11, kF12}) {
    SCOPED_TRACE(start);
    SetUp();
    Arm(10);
    out.groups = 0;
    state.CurrentTimes = 0;
    watch.atEnd = GetParam().cause;
    Press(start);
    RunLoop();
    ExpectPausedAfterOneGroup();
    EXPECT_FALSE(watch.watching);
  }
}

// A stop that came in the gap between two groups of a run, after the first one's last
// question, pauses the run before the second: it is not played and not counted.
TEST_P(RunControlStopTest, AStopInTheGapPausesBeforeTheNextGroup) {
  Arm(10);
  out.duringGroup = [&](int group) {
    if (group == 1) watch.inGap = GetParam().cause;
  };
  Press(kF11);
  RunLoop();
  ExpectPausedAfterOneGroup();
  EXPECT_EQ(watch.begun, 2);
  EXPECT_EQ(watch.ended, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EachCause, RunControlStopTest,
    ::testing::Values(StopCase{StopCause::kHotkey, "Press <F11> key to make all keystrokes."},
                      StopCase{StopCause::kKey, "Paused by a key. <F11> goes on."},
                      StopCase{StopCause::kMouse, "Paused by a click. <F11> goes on."},
                      StopCase{StopCause::kFront, "Paused by another window. <F11> goes on."}));

// A run that repeats until stopped plays past its repeat count, and past the largest count of
// 32 bits without turning negative, until hotkey 1 pauses it; hotkey 1 goes on from there.
TEST_F(RunControlTest, UntilStoppedGoesOnPastTheRepeatCountUntilHotkey1) {
  Arm(3);
  state.Playback.untilStopped = true;
  out.duringGroup = [&](int group) {
    if (group == 10) Press(kF11);
  };
  Press(kF11);
  RunLoop();
  EXPECT_EQ(out.groups, 10);
  EXPECT_EQ(host.currentText, "10");
  EXPECT_FALSE(state.PlayAll);
  EXPECT_EQ(port.registered.size(), 2u);
  EXPECT_TRUE(host.allEnabled);

  state.CurrentTimes = std::numeric_limits<int32_t>::max() - 1;
  out.duringGroup = [&](int group) {
    if (group == 13) Press(kF11);
  };
  Press(kF11);
  RunLoop();
  EXPECT_EQ(out.groups, 13);
  EXPECT_EQ(host.currentText, "2147483649");
  EXPECT_EQ(host.allCaption, StartCaption("F11").Text());
}

// Hotkey 2 after the user's pause plays one group, and the caption no longer says paused.
TEST_F(RunControlTest, Hotkey2AfterTheUsersPauseGoesOnWithTheUsualCaption) {
  watch.cause = StopCause::kKey;
  Press(kF11);
  RunLoop();
  ASSERT_EQ(host.allCaption, "Paused by a key. <F11> goes on.");
  watch.cause = StopCause::kNone;
  Press(kF12);
  RunLoop();
  EXPECT_EQ(host.allCaption, StartCaption("F11").Text());
  EXPECT_EQ(out.groups, 1);
}

// The watch goes on through the gaps between the groups of continuous playback, so that what
// comes there is seen, and ends when no group is due: after a run, and after each group of
// hotkey 2.
TEST_F(RunControlTest, TheWatchGoesOnBetweenTheGroupsOfARunAndEndsWithIt) {
  Arm(3);
  Press(kF11);
  RunLoop();
  EXPECT_EQ(watch.begun, 3);
  EXPECT_EQ(watch.ended, 1);
  EXPECT_FALSE(watch.watching);

  SetUp();
  Arm(3);
  state.CurrentTimes = 0;
  for (int i = 0; i < 2; ++i) {
    Press(kF12);
    RunLoop();
  }
  EXPECT_EQ(watch.begun, 5);
  EXPECT_EQ(watch.ended, 3);
}

// The watch ends with its group also when the clipboard's error ends it.
TEST_F(RunControlTest, TheWatchEndsWhenTheClipboardFails) {
  out.clipboardLocked = true;
  Press(kF12);
  DeliverOne();
  EXPECT_THROW(DeliverOne(), UserError);
  EXPECT_EQ(watch.begun, 1);
  EXPECT_EQ(watch.ended, 1);
}

}  // namespace

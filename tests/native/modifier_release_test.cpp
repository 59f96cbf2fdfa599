// The modifier keys around the groups that run control plays, over a keyboard that the test
// simulates: the keys the user holds, and the keys the system counts as down, which the
// user's keys and the program's injected events change alike. Each key that reaches the
// target is noted with the modifiers the system holds at it, and a menu is noted where Alt or
// the Windows key went up with no key event since it went down.
#include "playback/modifier_release.h"
#include "playback/modifier_keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fake_foreground_rights.h"
#include "fake_hotkey_port.h"
#include "fake_keyboard_output.h"
#include "fake_playback_watch.h"
#include "fake_run_host.h"
#include "platform/win_constants.h"
#include "playback/run_control.h"
#include "step_builders.h"

namespace {

using namespace win;

constexpr uint8_t kLCtrl = VK_LCONTROL, kLAlt = VK_LMENU, kLShift = VK_LSHIFT, kRShift = VK_RSHIFT,
                  kRCtrl = VK_RCONTROL, kLWin = VK_LWIN;

// A key that reached the target and the modifiers the system held at it ("B Shift").
using Arrival = std::string;

class SimulatedKeyboard : public FakeKeyboardOutput {
 public:
  void Inject(uint8_t vk, uint8_t flags) override {
    FakeKeyboardOutput::Inject(vk, flags);
    Event(Sided(vk), (flags & KEYEVENTF_KEYUP) == 0);
    if ((flags & KEYEVENTF_KEYUP) == 0 && !ModifierKeysOfKey(vk) && vk != VK_UNASSIGNED) {
      arrivals.push_back(Name(vk));
      if (duringGroup) duringGroup(arrivals.size());
    }
  }

  // The user's hand: a key pressed or released on the keyboard.
  void UserDown(uint8_t vk) {
    held.insert(vk);
    Event(vk, true);
  }
  void UserUp(uint8_t vk) {
    held.erase(vk);
    Event(vk, false);
  }
  // The keyboard's auto-repeat of a key that the user holds: down for the system again.
  void UserRepeat(uint8_t vk) { Event(vk, true); }

  // The modifier keys as a set, of those the user holds and of those the system has down.
  ModifierKeys Held() const { return Keys(held); }
  ModifierKeys SystemDown() const { return Keys(keyboard.asyncDown); }

  std::vector<Arrival> arrivals;
  std::set<uint8_t> held;
  int menus = 0;
  // Runs at each key that reaches the target, with their count so far.
  std::function<void(size_t)> duringGroup;

 private:
  // The system takes a generic modifier for its left side.
  static uint8_t Sided(uint8_t vk) {
    if (vk == VK_SHIFT) return kLShift;
    if (vk == VK_CONTROL) return kLCtrl;
    if (vk == VK_MENU) return kLAlt;
    return vk;
  }

  static ModifierKeys Keys(const std::set<uint8_t>& keys) {
    ModifierKeys set = 0;
    for (uint8_t vk : keys) set |= ModifierBit(vk);
    return set;
  }

  // A menu opens when Alt or the Windows key goes up with no other key down since its own.
  void Event(uint8_t vk, bool down) {
    const bool menuKey = (ModifierBit(vk) & kMenuModifierKeys) != 0;
    if (down) {
      menuArmed_ = menuKey;
      keyboard.asyncDown.insert(vk);
    } else {
      if (menuKey && menuArmed_ && keyboard.asyncDown.contains(vk)) ++menus;
      keyboard.asyncDown.erase(vk);
    }
  }

  std::string Name(uint8_t vk) const {
    std::string name(1, static_cast<char>(vk));
    const uint8_t modifiers = HotkeyModifiersOf(SystemDown());
    if (modifiers & MOD_CONTROL) name += " Ctrl";
    if (modifiers & MOD_ALT) name += " Alt";
    if (modifiers & MOD_SHIFT) name += " Shift";
    if (modifiers & MOD_WIN) name += " Win";
    return name;
  }

  bool menuArmed_ = false;
};

TKeyInfo Held(TKeyInfo step, int32_t hold) {
  step.Hold = hold;
  return step;
}

// Hotkey 1 is Ctrl+Alt+P, armed, with a run of one group; the watch follows the user's hand.
class ModifierReleaseTest : public ::testing::Test {
 protected:
  ModifierReleaseTest() {
    state.HotKeyIdAll = 1;
    state.HotKeyIdOne = 2;
    state.HotKeyVkAll = 'P';
    state.HotKeyModifiersAll = MOD_CONTROL | MOD_ALT;
    state.HotKeyVkOne = VK_F12;
    state.HotkeysRegistered = true;
    watch.heldModifiers = [this] { return out.Held(); };
  }

  // Plays group as a press of hotkey 1 does, the user holding held; then the user lets go.
  void Play(const TKeyInfos& group, const std::vector<uint8_t>& held) {
    BeginRun(state, group, 1);
    host.queue.clear();
    for (uint8_t vk : held) out.UserDown(vk);
    control.WMHotKey('P', MOD_CONTROL | MOD_ALT);
    ASSERT_EQ(host.queue.size(), 1u);
    const uint32_t request = host.queue.front().request;
    host.queue.clear();
    control.WMPlayGroup(request);
  }

  std::vector<std::string> log;
  RunState state;
  SimulatedKeyboard out;
  FakeHotkeyPort port{log};
  FakeRunHost host{log};
  FakeForegroundRights rights;
  FakePlaybackWatch watch;
  RunControl control{state, out, port, host, rights, watch};
};

// Each key arrives with exactly the modifiers of its step, whatever the trigger and the user
// hold; after the group the system holds what the user holds, and no menu opened on the way.
TEST_F(ModifierReleaseTest, StepsTypeWithTheirOwnModifiersAndTheKeyboardIsLeftAsHeld) {
  const struct {
    const char* what;
    std::vector<uint8_t> held;
    TKeyInfos group;
    std::vector<Arrival> arrivals;
  } cases[] = {
      {"nothing held", {}, Group({KeyStep('A')}), {"A"}},
      {"the trigger's Ctrl and Alt",
       {kLCtrl, kLAlt},
       Group({KeyStep('A'), KeyStep('B', 0, true), KeyStep('C')}),
       {"A", "B Shift", "C"}},
      {"the user's right Shift", {kRShift}, Group({KeyStep('A'), KeyStep('B')}), {"A", "B"}},
      {"a step's own Ctrl under the user's right Ctrl",
       {kRCtrl},
       Group({KeyStep('V', 0, false, true), KeyStep('X')}),
       {"V Ctrl", "X"}},
      {"a step's own Shift under the user's left Shift",
       {kLShift},
       Group({KeyStep('B', 0, true), KeyStep('C')}),
       {"B Shift", "C"}},
      {"the Windows key", {kLWin, kLAlt}, Group({KeyStep('A', 0, false, false, true)}), {"A Alt"}},
      {"a typed number", {kLCtrl, kLAlt}, Group({VarStep(12, 1)}), {"1", "2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    out = SimulatedKeyboard();
    watch = FakePlaybackWatch();
    watch.heldModifiers = [this] { return out.Held(); };
    Play(c.group, c.held);
    EXPECT_EQ(out.arrivals, c.arrivals);
    EXPECT_EQ(out.SystemDown(), out.Held());
    EXPECT_EQ(out.menus, 0);
    for (uint8_t vk : c.held) out.UserUp(vk);
    EXPECT_EQ(out.SystemDown(), 0);
    EXPECT_EQ(out.menus, 0);
  }
}

// With nothing held the group's events are exactly its steps': nothing is released or pressed
// around them, and the watch is asked nothing of the keyboard.
TEST_F(ModifierReleaseTest, NothingHeldAddsNoEvent) {
  Play(Group({KeyStep('A', 0, true)}), {});
  using E = FakeKeyboardOutput;
  EXPECT_EQ(out.events, (std::vector<E::Event>{
                            E::Key(VK_SHIFT, 0), E::Key('A', 0), E::Key('A', KEYEVENTF_KEYUP),
                            E::Key(VK_SHIFT, KEYEVENTF_KEYUP), E::Pause(0), E::Pause(0)}));
  EXPECT_EQ(watch.heldAsked, 0);
  // The release stands between the group and the run's watch: each step played (each ends in
  // its pause) still reaches the watch, which follows the front through them.
  EXPECT_EQ(watch.stepsBegun, 2);
}

// What the user does during the group and how the group ends: a modifier that the user lets
// go of is not put back; one that the keyboard's auto-repeat presses again is released before
// the next key; a group stopped inside a held key, or ended by a clipboard that fails, still
// leaves the keyboard as the user holds it.
TEST_F(ModifierReleaseTest, TheUsersHandDuringTheGroupAndEveryEndAreFollowed) {
  const auto userUp = [this](uint8_t vk) { return [this, vk](size_t) { out.UserUp(vk); }; };
  const struct {
    const char* what;
    std::function<void(size_t)> during;
    StopCause stop;
    TKeyInfos group;
    std::vector<Arrival> arrivals;
    ModifierKeys heldAfter;
  } cases[] = {
      {"Alt let go of",
       userUp(kLAlt),
       StopCause::kNone,
       Group({KeyStep('A'), KeyStep('B')}),
       {"A", "B"},
       ModifierBit(kLCtrl)},
      {"both let go of",
       [this](size_t) { out.UserUp(kLAlt), out.UserUp(kLCtrl); },
       StopCause::kNone,
       Group({KeyStep('A')}),
       {"A"},
       0},
      {"Ctrl repeating",
       [this](size_t) {
         out.UserRepeat(kLCtrl);
         watch.repeated = ModifierBit(kLCtrl);
       },
       StopCause::kNone,
       Group({KeyStep('A'), KeyStep('B')}),
       {"A", "B"},
       ModifierBit(kLCtrl) | ModifierBit(kLAlt)},
      {"a stop inside a held Shift+B",
       nullptr,
       StopCause::kKey,
       Group({Held(KeyStep('B', 0, true), 50), KeyStep('C')}),
       {"B Shift"},
       ModifierBit(kLCtrl) | ModifierBit(kLAlt)},
      {"a clipboard that fails",
       nullptr,
       StopCause::kNone,
       Group({KeyStep('A'), TextStep("t"), KeyStep('C')}),
       {"A"},
       ModifierBit(kLCtrl) | ModifierBit(kLAlt)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    out = SimulatedKeyboard();
    out.duringGroup = c.during;
    out.clipboardLocked = c.group.size() == 5;
    watch = FakePlaybackWatch();
    watch.heldModifiers = [this] { return out.Held(); };
    watch.cause = c.stop;
    if (out.clipboardLocked) {
      EXPECT_THROW(Play(c.group, {kLCtrl, kLAlt}), UserError);
    } else {
      Play(c.group, {kLCtrl, kLAlt});
    }
    EXPECT_EQ(out.arrivals, c.arrivals);
    EXPECT_EQ(out.Held(), c.heldAfter);
    EXPECT_EQ(out.SystemDown(), out.Held());
    EXPECT_EQ(out.menus, 0);
  }
}

}  // namespace

#include "playback/takeover.h"
#include "playback/modifier_keys.h"

#include <gtest/gtest.h>

#include <bitset>
#include <vector>

#include "platform/win_constants.h"

namespace {

using Kind = WatchedInput::Kind;

constexpr uint8_t kF11 = win::VK_F11;
constexpr uint8_t kF12 = win::VK_F12;
constexpr uint8_t kHeld = win::VK_SHIFT;
constexpr Hotkey kHotkey1{kF11, 0};
constexpr Hotkey kHotkey2{kF12, 0};

struct Case {
  const char* what;
  WatchedInput input;
  StopCause cause;
};

// A group that F11 started, with Shift held since before it began.
TEST(TakeoverTest, OnlyTheUsersOwnPressesTakeOver) {
  const Case cases[] = {
      {"our own key", {Kind::kKeyDown, 'A', true}, StopCause::kNone},
      {"our own key-up", {Kind::kKeyUp, 'A', true}, StopCause::kNone},
      {"another program's injected key", {Kind::kKeyDown, 'A', false}, StopCause::kKey},
      {"a physical key", {Kind::kKeyDown, win::VK_RETURN, false}, StopCause::kKey},
      {"a key-up", {Kind::kKeyUp, 'B', false}, StopCause::kNone},
      {"hotkey 1", {Kind::kKeyDown, kF11, false}, StopCause::kNone},
      {"hotkey 2", {Kind::kKeyDown, kF12, false}, StopCause::kNone},
      {"a key held since before the group, repeating",
       {Kind::kKeyDown, kHeld, false},
       StopCause::kNone},
      {"a mouse button", {Kind::kMouseButtonDown, 0, false}, StopCause::kMouse},
      {"the mouse moving", {Kind::kOther, 0, false}, StopCause::kNone},
  };
  for (const Case& c : cases) {
    Takeover takeover;
    std::bitset<256> held;
    held.set(kHeld);
    held.set(kF11);
    takeover.Begin(held, kHotkey1, kHotkey2);
    EXPECT_EQ(takeover.Take(c.input), c.cause) << c.what;
  }
}

// Released once, a key held at the start is the user's again; our own release of it is not
// the user's.
TEST(TakeoverTest, AHeldKeyCountsAgainOnceTheUserReleasedIt) {
  Takeover takeover;
  std::bitset<256> held;
  held.set(kHeld);
  takeover.Begin(held, kHotkey1, kHotkey2);
  EXPECT_EQ(takeover.Take({Kind::kKeyUp, kHeld, true}), StopCause::kNone);
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, kHeld, false}), StopCause::kNone);
  EXPECT_EQ(takeover.Take({Kind::kKeyUp, kHeld, false}), StopCause::kNone);
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, kHeld, false}), StopCause::kKey);

  // A new group starts from what is held then.
  takeover.Begin(held, kHotkey1, kHotkey2);
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, kHeld, false}), StopCause::kNone);
}

// Without registered hotkeys (0), F-keys are keys like any other.
TEST(TakeoverTest, WithoutHotkeysEveryKeyCounts) {
  Takeover takeover;
  takeover.Begin({}, {}, {});
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, kF11, false}), StopCause::kKey);
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, 0, false}), StopCause::kKey);
}

// One input of a script and what it must give: the cause, and whether it was a press of
// hotkey 1.
struct Step {
  Kind kind;
  uint8_t vk;
  StopCause cause = StopCause::kNone;
  bool hotkey1 = false;
};

Step Down(uint8_t vk, StopCause cause = StopCause::kNone, bool hotkey1 = false) {
  return {Kind::kKeyDown, vk, cause, hotkey1};
}
Step Up(uint8_t vk, StopCause cause = StopCause::kNone) {
  return {Kind::kKeyUp, vk, cause};
}

constexpr uint8_t kLCtrl = win::VK_LCONTROL, kRCtrl = win::VK_RCONTROL, kLAlt = win::VK_LMENU,
                  kRAlt = win::VK_RMENU, kLShift = win::VK_LSHIFT;

// Hotkey 1 Ctrl+Alt+P started the run and is still held; hotkey 2 is Ctrl+Alt+O. A modifier of
// a hotkey pressed during the run waits for the key after it; the trigger's modifiers, released
// for the group, are not seen by the system, so P under them alone is the user's key.
TEST(TakeoverTest, CombinationsAreToldFromTheUsersKeys) {
  const uint8_t ctrlAlt = win::MOD_CONTROL | win::MOD_ALT;
  const struct {
    const char* what;
    std::vector<Step> steps;
    bool waiting;
    ModifierKeys held;
  } cases[] = {
      {"the trigger's modifiers repeating",
       {Down(kLCtrl), Down(kLAlt)},
       false,
       ModifierBit(kLCtrl) | ModifierBit(kLAlt)},
      {"the trigger's key repeating under its released modifiers",
       {Down('P', StopCause::kKey)},
       false,
       ModifierBit(kLCtrl) | ModifierBit(kLAlt)},
      {"the trigger let go of and pressed again",
       {Up('P'), Up(kLAlt), Up(kLCtrl), Down(kLCtrl), Down(kLAlt),
        Down('P', StopCause::kNone, true), Down('P')},
       true,
       ModifierBit(kLCtrl) | ModifierBit(kLAlt)},
      {"P again under the released Ctrl and Alt",
       {Up('P'), Down('P', StopCause::kKey)},
       false,
       ModifierBit(kLCtrl) | ModifierBit(kLAlt)},
      {"a hotkey's modifier tapped alone",
       {Up(kLCtrl), Down(kRCtrl), Up(kRCtrl, StopCause::kKey)},
       false,
       ModifierBit(kLAlt)},
      {"a hotkey's modifier, then another key",
       {Up(kLAlt), Down(kRAlt), Down('A', StopCause::kKey)},
       true,
       ModifierBit(kLCtrl) | ModifierBit(kRAlt)},
      {"hotkey 2 waits until its modifiers are up",
       {Up(kLCtrl), Up(kLAlt), Down(kRCtrl), Down(kRAlt), Down('O'), Up('O'), Up(kRAlt),
        Up(kRCtrl)},
       false,
       0},
      {"a modifier of no hotkey",
       {Down(kLShift, StopCause::kKey)},
       false,
       ModifierBit(kLCtrl) | ModifierBit(kLAlt) | ModifierBit(kLShift)},
      {"a modifier whose side is not known", {Up(win::VK_CONTROL), Up(win::VK_MENU)}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Takeover takeover;
    std::bitset<256> held;
    for (uint8_t vk : {win::VK_CONTROL, kLCtrl, win::VK_MENU, kLAlt, uint8_t{'P'}}) held.set(vk);
    takeover.Begin(held, {'P', ctrlAlt}, {'O', ctrlAlt});
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      EXPECT_EQ(takeover.Take({step.kind, step.vk, false}), step.cause) << "step " << i;
      EXPECT_EQ(takeover.Hotkey1Pressed(), step.hotkey1) << "step " << i;
    }
    EXPECT_EQ(takeover.Waiting(), c.waiting);
    EXPECT_EQ(takeover.HeldModifiers(), c.held);
  }
}

// Between groups the trigger's modifiers are down again for the system, so P under them is
// hotkey 1; the next group releases them again. The program's own modifiers are not the user's.
TEST(TakeoverTest, TheSystemsModifiersFollowTheGroups) {
  Takeover takeover;
  std::bitset<256> held;
  held.set(win::VK_SHIFT);
  takeover.Begin(held, {'P', win::MOD_SHIFT}, {});
  EXPECT_EQ(takeover.HeldModifiers(), ModifierBit(kLShift)) << "a generic key as its left side";
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, 'P', false}), StopCause::kKey);
  takeover.GroupEnds();
  EXPECT_EQ(takeover.Take({Kind::kKeyUp, 'P', false}), StopCause::kNone);
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, 'P', false}), StopCause::kNone);
  EXPECT_TRUE(takeover.Hotkey1Pressed());
  takeover.GroupBegins();
  EXPECT_EQ(takeover.Take({Kind::kKeyUp, 'P', false}), StopCause::kNone);
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, 'P', false}), StopCause::kKey);
  // The held Shift, released for the group, repeating: noted once for the group to release.
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, kLShift, false}), StopCause::kNone);
  EXPECT_EQ(takeover.TakeRepeated(), ModifierBit(kLShift));
  EXPECT_EQ(takeover.TakeRepeated(), 0);
  EXPECT_EQ(takeover.Take({Kind::kKeyUp, kLShift, true}), StopCause::kNone);
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, win::VK_RSHIFT, true}), StopCause::kNone);
  EXPECT_EQ(takeover.HeldModifiers(), ModifierBit(kLShift));
  takeover.GroupEnds();
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, kLShift, false}), StopCause::kNone);
  EXPECT_EQ(takeover.TakeRepeated(), 0) << "down for the system between groups anyway";
}

}  // namespace

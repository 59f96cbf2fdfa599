#include "playback/takeover.h"

#include <gtest/gtest.h>

#include <bitset>

#include "platform/win_constants.h"

namespace {

using Kind = WatchedInput::Kind;

constexpr uint8_t kF11 = win::VK_F11;
constexpr uint8_t kF12 = win::VK_F12;
constexpr uint8_t kHeld = win::VK_SHIFT;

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
    takeover.Begin(held, kF11, kF12);
    EXPECT_EQ(takeover.Take(c.input), c.cause) << c.what;
  }
}

// Released once, a key held at the start is the user's again; our own release of it is not
// the user's.
TEST(TakeoverTest, AHeldKeyCountsAgainOnceTheUserReleasedIt) {
  Takeover takeover;
  std::bitset<256> held;
  held.set(kHeld);
  takeover.Begin(held, kF11, kF12);
  EXPECT_EQ(takeover.Take({Kind::kKeyUp, kHeld, true}), StopCause::kNone);
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, kHeld, false}), StopCause::kNone);
  EXPECT_EQ(takeover.Take({Kind::kKeyUp, kHeld, false}), StopCause::kNone);
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, kHeld, false}), StopCause::kKey);

  // A new group starts from what is held then.
  takeover.Begin(held, kF11, kF12);
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, kHeld, false}), StopCause::kNone);
}

// Without registered hotkeys (0), F-keys are keys like any other.
TEST(TakeoverTest, WithoutHotkeysEveryKeyCounts) {
  Takeover takeover;
  takeover.Begin({}, 0, 0);
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, kF11, false}), StopCause::kKey);
  EXPECT_EQ(takeover.Take({Kind::kKeyDown, 0, false}), StopCause::kKey);
}

}  // namespace

/*
 * Checks the names that KeyCharName and TypedKeyName give to keys, using a fake keyboard whose
 * layout is the UsLayout function below. Each table row replaces the fake's key states, asks for
 * one key's name and compares it, with an empty name meaning that the key has none. The first
 * table covers what a key types under Shift, Caps Lock and Num Lock; the second covers the keys
 * that TypedKeyName must refuse although the layout may give them a character.
 */
#include "editor/key_char_name.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fake_keyboard_state.h"
#include "platform/win_constants.h"

namespace {

constexpr uint8_t kDeadAcute = 0xDE;  // a dead key, as the quote key of an international layout
constexpr uint8_t kTwoChars = 0xBA;   // a key that gives two characters (a dead key's leftover)
constexpr uint8_t kCapital = 0x14;    // Caps Lock
constexpr uint8_t kMultiply = 0x6A;
constexpr uint8_t kDecimal = 0x6E;
constexpr uint8_t kGreekL = 0xE2;  // a key that types a letter outside any ANSI code page but one
constexpr uint8_t kEmoji = 0xDF;   // a key that types a character beyond U+FFFF: two UTF-16 units

// A small United States layout over the states it is given, as ToUnicode reads them, with two
// keys of other layouts.
int UsLayout(uint8_t vk, uint32_t, const KeyboardState::KeyStates& states, std::string& chars) {
  // In a key state, bit 0x80 means the key is down and bit 0x01 that it is toggled on. Shift and
  // Ctrl count while held, the lock keys only while toggled.
  const bool shift = (states[win::VK_SHIFT] & 0x80) != 0;
  const bool caps = (states[kCapital] & 0x01) != 0;
  const bool numLock = (states[win::VK_NUMLOCK] & 0x01) != 0;
  const bool ctrl = (states[win::VK_CONTROL] & 0x80) != 0;
  char c = 0;
  if (vk >= 'A' && vk <= 'Z') {
    // Ctrl turns A to Z into control characters 1 to 26. Otherwise Shift or Caps Lock alone gives
    // the capital and both together cancel out; adding 32 makes the small letter, 65 'A' to 97
    // 'a'.
    c = ctrl ? static_cast<char>(vk - 'A' + 1) : static_cast<char>(shift != caps ? vk : vk + 32);
  } else if (vk >= '0' && vk <= '9') {
    c = shift ? ")!@#$%^&*("[vk - '0'] : static_cast<char>(vk);
  } else if (vk >= win::VK_NUMPAD0 && vk <= win::VK_NUMPAD0 + 9) {
    if (!numLock) return 0;
    c = static_cast<char>('0' + vk - win::VK_NUMPAD0);
  } else if (vk >= kMultiply && vk <= win::VK_DIVIDE && vk != 0x6C) {
    // The '?' only fills the place of the excluded 0x6C, so that later keys keep their offsets:
    // 0x6E - 0x6A = 4 gives '.'.
    c = "*+?-./"[vk - kMultiply];
  } else if (vk == kDeadAcute) {
    chars = "'";
    // A negative count marks a dead key. The text is filled in even so, which means a caller must
    // look at the count before using it.
    return -1;
  } else if (vk == kTwoChars) {
    chars = "'e";
    return 2;
  } else if (vk == kGreekL) {
    chars = "\u03BB";
    return 1;
  } else if (vk == kEmoji) {
    chars = "\U0001F600";
    // The count is in UTF-16 units, while chars holds one character in UTF-8. The kTwoChars key
    // also returns 2 but must get no name, so the count alone cannot tell the two apart.
    return 2;
  } else {
    const std::map<uint8_t, char> controls = {{' ', ' '},
                                              {win::VK_ESCAPE, '\x1b'},
                                              {win::VK_RETURN, '\r'},
                                              {win::VK_TAB, '\t'},
                                              {win::VK_BACK, '\b'}};
    auto it = controls.find(vk);
    if (it == controls.end()) return 0;
    c = it->second;
  }
  chars = std::string(1, c);
  return 1;
}

class KeyCharNameTest : public ::testing::Test {
 protected:
  void SetUp() override { keyboard.layout = UsLayout; }
  FakeKeyboardState keyboard;
};

TEST_F(KeyCharNameTest, NamesTheOneCharacterThatTheKeyTypesNow) {
  using K = FakeKeyboardState;
  const struct {
    const char* what;
    uint8_t vk;
    std::map<uint8_t, int16_t> held;
    const char* name;
  } cases[] = {
      {"letter", 'A', {}, "a"},
      {"letter with Shift", 'A', {{win::VK_SHIFT, K::kDown}}, "A"},
      {"letter with Caps Lock", 'Q', {{kCapital, K::kToggled}}, "Q"},
      {"letter with Caps Lock and Shift",
       'Q',
       {{kCapital, K::kToggled}, {win::VK_SHIFT, K::kDown}},
       "q"},
      {"Caps Lock key held but off", 'Q', {{kCapital, K::kDown}}, "q"},
      {"digit with Shift", '1', {{win::VK_SHIFT, K::kDown}}, "!"},
      {"space", ' ', {}, " "},
      {"Esc", win::VK_ESCAPE, {}, "Esc"},
      {"Num0", win::VK_NUMPAD0, {{win::VK_NUMLOCK, K::kToggled}}, "Num0"},
      {"Num9", win::VK_NUMPAD0 + 9, {{win::VK_NUMLOCK, K::kToggled}}, "Num9"},
      {"keypad digit without Num Lock", win::VK_NUMPAD0 + 5, {}, ""},
      {"Num*", kMultiply, {}, "Num*"},
      {"Num+", kMultiply + 1, {}, "Num+"},
      {"Num-", kMultiply + 3, {}, "Num-"},
      {"Num.", kDecimal, {{win::VK_NUMLOCK, K::kToggled}}, "Num."},
      {"Num/", win::VK_DIVIDE, {}, "Num/"},
      {"dead key", kDeadAcute, {}, ""},
      {"two characters", kTwoChars, {}, ""},
      {"a letter of another script", kGreekL, {}, "\u03BB"},
      {"a character of two UTF-16 units", kEmoji, {}, "\U0001F600"},
      {"function key", win::VK_F1, {}, ""},
      {"arrow", win::VK_LEFT, {}, ""},
  };
  for (const auto& c : cases) {
    // Replaces the whole map, so no key stays held or toggled from the row before.
    keyboard.keys = c.held;
    EXPECT_EQ(KeyCharName(keyboard, c.vk, 0x001E0001), c.name) << c.what;
  }
  // The scan code reaches ToUnicode as it was given.
  EXPECT_EQ(keyboard.lastScanCode, 0x001E0001u);
}

// The layout ignores Alt and gives Tab, Backspace and Enter a character, so the empty names
// expected for those rows have to come from TypedKeyName's own checks.
TEST_F(KeyCharNameTest, TypedKeysWithCtrlOrAltOrThatMoveInTheGridAreLeftToIt) {
  using K = FakeKeyboardState;
  const struct {
    const char* what;
    uint8_t vk;
    std::map<uint8_t, int16_t> held;
    const char* name;
  } cases[] = {
      {"plain letter", 'A', {}, "a"},
      {"Shift letter", 'A', {{win::VK_SHIFT, K::kDown}}, "A"},
      {"Esc", win::VK_ESCAPE, {}, "Esc"},
      {"Ctrl letter", 'A', {{win::VK_CONTROL, K::kDown}}, ""},
      {"Alt letter", 'A', {{win::VK_MENU, K::kDown}}, ""},
      {"AltGr (Ctrl and Alt)", 'Q', {{win::VK_CONTROL, K::kDown}, {win::VK_MENU, K::kDown}}, ""},
      {"Ctrl toggled but up", 'A', {{win::VK_CONTROL, K::kToggled}}, "a"},
      {"Tab", win::VK_TAB, {}, ""},
      {"Backspace", win::VK_BACK, {}, ""},
      {"Enter", win::VK_RETURN, {}, ""},
      {"no character", win::VK_F1 + 4, {}, ""},
  };
  for (const auto& c : cases) {
    keyboard.keys = c.held;
    EXPECT_EQ(TypedKeyName(keyboard, c.vk, 0x001E0001), c.name) << c.what;
  }
}

}  // namespace

#include "editor/key_char_name.h"

#include <string_view>

#include "editor/keystroke_grid.h"
#include "platform/win_constants.h"

namespace {

constexpr size_t kMaxNameLength = 10;

// Whether the UTF-8 text is one character: one byte that is not a continuation byte (a
// character beyond U+FFFF is two UTF-16 units, one character here).
bool OneCharacter(std::string_view text) {
  size_t starts = 0;
  for (const char c : text) starts += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return starts == 1 && (static_cast<unsigned char>(text[0]) & 0xC0) != 0x80;
}

}  // namespace

std::string KeyCharName(KeyboardState& keyboard, uint8_t vk, uint32_t scanCode) {
  const KeyboardState::KeyStates states = keyboard.GetKeyboardState();
  std::string chars;
  if (keyboard.ToUnicode(vk, scanCode, states, chars) < 1 || !OneCharacter(chars)) return "";
  if (vk == win::VK_ESCAPE) return "Esc";
  if (vk >= win::VK_NUMPAD0 && vk <= win::VK_DIVIDE) return "Num" + chars;
  return chars;
}

std::string TypedKeyName(KeyboardState& keyboard, uint8_t vk, uint32_t lParam) {
  if (KeyStateText(keyboard, win::VK_CONTROL) == "1" || KeyStateText(keyboard, win::VK_MENU) == "1")
    return "";
  if (vk == win::VK_TAB || vk == win::VK_BACK || vk == win::VK_RETURN) return "";
  // The whole lParam goes in as the scan code: its bit 15 stays clear on a key-down, which
  // is what ToUnicode reads as "pressed". The name is one character, "Esc" or "Num" and one
  // character: never more than 10 bytes, so the cut never splits a character.
  return KeyCharName(keyboard, vk, lParam).substr(0, kMaxNameLength);
}

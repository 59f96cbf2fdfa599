#include "platform/win32_keyboard_state.h"

#include <windows.h>

int16_t Win32KeyboardState::GetKeyState(uint8_t vk) {
  return ::GetKeyState(vk);
}

KeyboardState::KeyStates Win32KeyboardState::GetKeyboardState() {
  KeyStates states{};
  ::GetKeyboardState(states.data());
  return states;
}

namespace {

// ToAscii's answer and characters: the characters sit in the WORD's bytes in memory order,
// the first in the low byte.
int Characters(int result, WORD buffer, std::string& chars) {
  chars.clear();
  if (result >= 1) chars += static_cast<char>(LOBYTE(buffer));
  if (result >= 2) chars += static_cast<char>(HIBYTE(buffer));
  return result;
}

}  // namespace

int Win32KeyboardState::ToAscii(uint8_t vk, uint32_t scanCode, const KeyStates& states,
                                std::string& chars) {
  WORD buffer = 0;
  const int result = ::ToAscii(vk, scanCode, states.data(), &buffer, 0);
  return Characters(result, buffer, chars);
}

KeyboardState::Layout Win32KeyboardState::KeyboardLayoutOf(uint32_t threadId) {
  return threadId ? reinterpret_cast<Layout>(GetKeyboardLayout(threadId)) : 0;
}

int Win32KeyboardState::ToAsciiEx(uint8_t vk, uint32_t scanCode, const KeyStates& states,
                                  Layout layout, std::string& chars) {
  if (!layout) return ToAscii(vk, scanCode, states, chars);
  WORD buffer = 0;
  const int result =
      ::ToAsciiEx(vk, scanCode, states.data(), &buffer, 0, reinterpret_cast<HKL>(layout));
  return Characters(result, buffer, chars);
}

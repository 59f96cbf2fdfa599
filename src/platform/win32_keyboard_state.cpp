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

int Win32KeyboardState::ToAscii(uint8_t vk, uint32_t scanCode, const KeyStates& states,
                                std::string& chars) {
  WORD buffer = 0;
  const int result = ::ToAscii(vk, scanCode, states.data(), &buffer, 0);
  // The characters sit in the WORD's bytes in memory order, the first in the low byte.
  chars.clear();
  if (result >= 1) chars += static_cast<char>(LOBYTE(buffer));
  if (result >= 2) chars += static_cast<char>(HIBYTE(buffer));
  return result;
}

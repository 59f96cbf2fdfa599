#include "platform/win32_keyboard_state.h"

#include <windows.h>

int16_t Win32KeyboardState::GetKeyState(uint8_t vk) {
  return ::GetKeyState(vk);
}

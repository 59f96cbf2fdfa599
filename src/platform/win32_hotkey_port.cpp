#include "platform/win32_hotkey_port.h"

bool Win32HotkeyPort::Register(int32_t id, int32_t vk) {
  return RegisterHotKey(window_, id, 0, static_cast<UINT>(vk)) != FALSE;
}

// Releasing an id that was never registered fails harmlessly; nobody needs to know.
void Win32HotkeyPort::Unregister(int32_t id) {
  UnregisterHotKey(window_, id);
}

#include "platform/win32_hotkey_port.h"

// A hotkey held down is one press, not a stream of them: with MOD_NOREPEAT the system leaves
// out the keyboard's auto-repeat. Systems before Windows 7 refuse that flag as an invalid
// parameter; there the key is registered without it. A key that another program holds is
// refused either way.
bool Win32HotkeyPort::Register(int32_t id, int32_t vk) {
  if (RegisterHotKey(window_, id, MOD_NOREPEAT, static_cast<UINT>(vk))) return true;
  if (GetLastError() == ERROR_HOTKEY_ALREADY_REGISTERED) return false;
  return RegisterHotKey(window_, id, 0, static_cast<UINT>(vk)) != FALSE;
}

// Releasing an id that was never registered fails harmlessly; nobody needs to know.
void Win32HotkeyPort::Unregister(int32_t id) {
  UnregisterHotKey(window_, id);
}

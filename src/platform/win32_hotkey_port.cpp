#include "platform/win32_hotkey_port.h"

// A hotkey held down is one press, not a stream of them: with MOD_NOREPEAT the system leaves
// out the keyboard's auto-repeat. Systems before Windows 7 refuse that flag as an invalid
// parameter; there the key is registered without it. A combination that another program holds
// is refused either way.
bool Win32HotkeyPort::Register(int32_t id, Hotkey hotkey) {
  const UINT modifiers = hotkey.modifiers & (MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN);
  if (RegisterHotKey(window_, id, modifiers | MOD_NOREPEAT, hotkey.vk)) return true;
  if (GetLastError() == ERROR_HOTKEY_ALREADY_REGISTERED) return false;
  return RegisterHotKey(window_, id, modifiers, hotkey.vk) != FALSE;
}

// Releasing an id that was never registered fails harmlessly; nobody needs to know.
void Win32HotkeyPort::Unregister(int32_t id) {
  UnregisterHotKey(window_, id);
}

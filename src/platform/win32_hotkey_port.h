// HotkeyPort over RegisterHotKey and UnregisterHotKey for one window, which then receives
// the WM_HOTKEY messages.
#pragma once

#include <windows.h>

#include "platform/hotkey_port.h"

class Win32HotkeyPort : public HotkeyPort {
 public:
  explicit Win32HotkeyPort(HWND window) : window_(window) {}

  bool Register(int32_t id, Hotkey hotkey) override;
  void Unregister(int32_t id) override;

 private:
  HWND window_;
};

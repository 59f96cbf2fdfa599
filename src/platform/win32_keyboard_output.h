// Keystroke output through the real system: keybd_event, the layout's VkKeyScanA, the
// clipboard and Sleep.
#pragma once

#include <windows.h>

#include "platform/keyboard_output.h"

class Win32KeyboardOutput : public KeyboardOutput {
 public:
  // owner becomes the clipboard's owner: EmptyClipboard with no open window leaves the
  // clipboard without an owner, and SetClipboardData then fails.
  explicit Win32KeyboardOutput(HWND owner) : owner_(owner) {}

  void Inject(uint8_t vk, uint8_t flags) override;
  int16_t KeyScan(char ch) override;
  void SetClipboardText(const std::string& text) override;
  void Sleep(uint32_t milliseconds) override;

 private:
  HWND owner_;
};

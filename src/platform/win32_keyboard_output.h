// Keystroke output through the real system: keybd_event (SendInput for scan codes), the layout's
// VkKeyScanA, the clipboard with delayed rendering, and pauses that keep serving the messages other
// programs send to this thread's windows.
#pragma once

#include <windows.h>

#include "platform/keyboard_output.h"
#include "platform/win32_clock.h"
#include "platform/win32_text_clipboard.h"

class Win32KeyboardOutput : public KeyboardOutput {
 public:
  void Inject(uint8_t vk, uint8_t flags) override;
  int16_t KeyScan(char ch) override;
  void SetClipboardText(const std::string& text) override;
  void Sleep(uint32_t milliseconds, const std::function<bool()>& stopped) override;

  const Win32TextClipboard& Clipboard() const { return clipboard_; }

 private:
  Win32Clock clock_;
  Win32TextClipboard clipboard_{clock_};
};

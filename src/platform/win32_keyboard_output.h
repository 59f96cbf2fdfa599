// Keystroke output through the real system: keybd_event (SendInput for scan codes and Unicode
// events), the layout's VkKeyScanExW, this thread's keyboard state, the clipboard with delayed
// rendering, and pauses that keep serving the messages other programs send to this thread's
// windows.
#pragma once

#include <windows.h>

#include <array>

#include "platform/keyboard_output.h"
#include "platform/win32_clock.h"
#include "platform/win32_keyboard_state.h"
#include "platform/win32_text_clipboard.h"

class Win32KeyboardOutput : public KeyboardOutput {
 public:
  void Inject(uint8_t vk, uint8_t flags) override;
  void InjectUnicode(char16_t unit, uint8_t flags) override;
  int16_t KeyScan(char16_t unit) override;
  KeyboardState& Keyboard() override { return keyboard_; }
  void SetClipboardText(const std::string& text) override;
  void Sleep(uint32_t milliseconds, const std::function<bool()>& stopped) override;

 private:
  BYTE ScanCode(uint8_t vk);

  Win32Clock clock_;
  // The layout's scan code of each virtual key, -1 until asked: asking the system costs as much
  // as a third of the key itself. Forgotten when the thread's layout changes.
  HKL layout_ = nullptr;
  std::array<int16_t, 256> scanCodes_{};
  Win32KeyboardState keyboard_;
  Win32TextClipboard clipboard_{clock_};
};

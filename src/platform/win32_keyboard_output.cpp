#include "platform/win32_keyboard_output.h"

#include "platform/hooked_key.h"
#include "platform/waiting.h"

void Win32KeyboardOutput::Inject(uint8_t vk, uint8_t flags) {
  const BYTE scan = static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC) & 0xFF);
  if ((flags & KEYEVENTF_SCANCODE) == 0) {
    keybd_event(vk, scan, flags, kOwnKeystrokeMark);
    return;
  }
  // The scan code alone: the system finds the key from it, as it does for a real keyboard.
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = scan;
  input.ki.dwFlags = flags;
  input.ki.dwExtraInfo = kOwnKeystrokeMark;
  SendInput(1, &input, sizeof(input));
}

int16_t Win32KeyboardOutput::KeyScan(char ch) {
  return VkKeyScanA(ch);
}

void Win32KeyboardOutput::SetClipboardText(const std::string& text) {
  clipboard_.Put(text);
}

void Win32KeyboardOutput::Sleep(uint32_t milliseconds, const std::function<bool()>& stopped) {
  if (milliseconds == 0) return;
  const Deadline deadline(clock_, milliseconds);
  while (!deadline.Passed() && !stopped()) deadline.WaitSome(kStopSliceMs);
}

#include "platform/win32_keyboard_output.h"

#include "platform/hooked_key.h"
#include "platform/waiting.h"

void Win32KeyboardOutput::Inject(uint8_t vk, uint8_t flags) {
  const BYTE scan = static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC) & 0xFF);
  keybd_event(vk, scan, flags, kOwnKeystrokeMark);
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

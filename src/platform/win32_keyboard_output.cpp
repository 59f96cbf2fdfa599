#include "platform/win32_keyboard_output.h"

#include "platform/hooked_key.h"
#include "platform/waiting.h"

namespace {

// The keypad's digits and decimal point have the same keys on every keyboard, whatever Num
// Lock makes of them; a layout may map their virtual keys to no scan code at all.
BYTE KeypadScanCode(uint8_t vk) {
  static constexpr BYTE kDigits[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return kDigits[vk - VK_NUMPAD0];
  return vk == VK_DECIMAL ? 0x53 : 0;
}

}  // namespace

BYTE Win32KeyboardOutput::ScanCode(uint8_t vk) {
  const HKL layout = GetKeyboardLayout(0);
  if (layout != layout_) {
    layout_ = layout;
    scanCodes_.fill(-1);
  }
  if (scanCodes_[vk] < 0)
    scanCodes_[vk] = static_cast<int16_t>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC) & 0xFF);
  return static_cast<BYTE>(scanCodes_[vk]);
}

void Win32KeyboardOutput::Inject(uint8_t vk, uint8_t flags) {
  BYTE scan = ScanCode(vk);
  if ((flags & KEYEVENTF_SCANCODE) == 0) {
    keybd_event(vk, scan, flags, kOwnKeystrokeMark);
    return;
  }
  // A key sent by its scan code alone must have one.
  if (scan == 0) scan = KeypadScanCode(vk);
  // The scan code identifies the key, as it does for a real keyboard: Windows ignores wVk
  // then and finds the key from the scan code. Wine (8) does not, and takes the key from wVk.
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = scan;
  input.ki.dwFlags = flags;
  input.ki.dwExtraInfo = kOwnKeystrokeMark;
  SendInput(1, &input, sizeof(input));
}

void Win32KeyboardOutput::InjectUnicode(char16_t unit, uint8_t flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = unit;
  input.ki.dwFlags = KEYEVENTF_UNICODE | flags;
  input.ki.dwExtraInfo = kOwnKeystrokeMark;
  SendInput(1, &input, sizeof(input));
}

int16_t Win32KeyboardOutput::KeyScan(char16_t unit) {
  const HKL layout = GetKeyboardLayout(0);
  const SHORT scan = VkKeyScanExW(unit, layout);
  if (scan == -1) return -1;
  // A dead key types nothing itself and changes the character after it: "^" then "e" would
  // give "ê". MapVirtualKeyEx marks a key that is dead without modifiers, which takes in the
  // layouts' dead keys with their shifted characters.
  constexpr UINT kDeadKeyBit = 0x80000000;
  if (MapVirtualKeyExW(LOBYTE(scan), MAPVK_VK_TO_CHAR, layout) & kDeadKeyBit) return -1;
  return scan;
}

void Win32KeyboardOutput::SetClipboardText(const std::string& text) {
  clipboard_.Put(text);
}

void Win32KeyboardOutput::Sleep(uint32_t milliseconds, const std::function<bool()>& stopped) {
  if (milliseconds == 0) return;
  const Deadline deadline(clock_, milliseconds);
  while (!deadline.Passed() && !stopped()) deadline.WaitSome(kStopSliceMs);
}

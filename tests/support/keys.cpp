/*
 * Injects key events into the system's input and finds out whether a hotkey is taken by trying to
 * register it.
 */
#include "keys.h"

#include "wine_support.h"

namespace wt {

namespace {

void Key(BYTE vk, DWORD flags) {
  keybd_event(vk, static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)), flags, 0);
}

constexpr int kProbeId = 0xBF00;

}  // namespace

void Tap(BYTE vk, std::initializer_list<BYTE> modifiers) {
  ParkPointer();
  for (BYTE modifier : modifiers) Key(modifier, 0);
  Key(vk, 0);
  Key(vk, KEYEVENTF_KEYUP);
  // Modifiers come up in reverse order: Ctrl, Shift down means Shift, Ctrl up.
  for (auto it = modifiers.end(); it != modifiers.begin();) Key(*--it, KEYEVENTF_KEYUP);
}

void TapText(const std::string& text) {
  for (char ch : text) {
    const SHORT scan = VkKeyScanA(ch);
    // No key on the layout makes this character, so it is skipped.
    if (scan == -1) continue;
    const BYTE vk = static_cast<BYTE>(scan & 0xFF);
    if (scan & 0x100) {
      Tap(vk, {VK_SHIFT});
    } else {
      Tap(vk);
    }
  }
}

bool HotkeyHeld(UINT vk, UINT modifiers) {
  // A successful registration is undone at once, so the probe itself holds nothing.
  if (RegisterHotKey(nullptr, kProbeId, modifiers, vk)) {
    UnregisterHotKey(nullptr, kProbeId);
    return false;
  }
  return GetLastError() == ERROR_HOTKEY_ALREADY_REGISTERED;
}

}  // namespace wt

#include "playback/modifier_release.h"

#include "platform/win_constants.h"
#include "playback/key_synthesis.h"
#include "playback/modifier_keys.h"

using namespace win;

namespace {

constexpr int16_t kDownBit = static_cast<int16_t>(0x8000);

bool IsDown(KeyboardState& keyboard, uint8_t vk) {
  return (keyboard.GetAsyncKeyState(vk) & kDownBit) != 0;
}

// The unassigned key, as a virtual key whatever the group's mode: its scan code is 0.
void MaskMenu(KeyboardOutput& out) {
  SendKey(out, VK_UNASSIGNED, 0);
  SendKey(out, VK_UNASSIGNED, KEYEVENTF_KEYUP);
}

void SendEach(KeyboardOutput& out, ModifierKeys keys, uint8_t flags) {
  for (size_t i = 0; i < kModifierKeys.size(); ++i)
    if (keys & (1u << i)) SendKey(out, kModifierKeys[i], flags);
}

uint8_t Mode(bool scanCodes) {
  return scanCodes ? KEYEVENTF_SCANCODE : 0;
}

void Release(KeyboardOutput& out, ModifierKeys keys, bool scanCodes) {
  if (keys == 0) return;
  if (keys & kMenuModifierKeys) MaskMenu(out);
  SendEach(out, keys, Mode(scanCodes) | KEYEVENTF_KEYUP);
}

}  // namespace

ModifierKeys ReleaseModifiers(KeyboardOutput& out, bool scanCodes) {
  KeyboardState& keyboard = out.Keyboard();
  const ModifierKeys down = ModifierKeysDown([&](uint8_t vk) { return IsDown(keyboard, vk); });
  Release(out, down, scanCodes);
  return down;
}

// A group that released nothing asks the watch nothing: the question waits for its thread.
void RestoreModifiers(KeyboardOutput& out, PlaybackWatch& watch, ModifierKeys released,
                      bool scanCodes) {
  if (released == 0) return;
  const ModifierKeys pressed = released & watch.HeldModifiers();
  if (pressed == 0) return;
  SendEach(out, pressed, Mode(scanCodes));
  if (pressed & kMenuModifierKeys) MaskMenu(out);
  Release(out, pressed & ~watch.HeldModifiers(), scanCodes);
}

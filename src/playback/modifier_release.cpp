#include "playback/modifier_release.h"

#include "platform/win_constants.h"
#include "playback/key_synthesis.h"
#include "playback/modifier_keys.h"

using namespace win;

namespace {

constexpr int16_t kDownBit = static_cast<int16_t>(0x8000);

// The unassigned key, as a virtual key whatever the group's mode: its scan code is 0.
void MaskMenu(KeyboardOutput& out) {
  SendKey(out, VK_UNASSIGNED, 0);
  SendKey(out, VK_UNASSIGNED, KEYEVENTF_KEYUP);
}

void SendEach(KeyboardOutput& out, ModifierKeys keys, uint8_t flags) {
  for (size_t i = 0; i < kModifierKeys.size(); ++i)
    if (keys & (1u << i)) SendKey(out, kModifierKeys[i], flags);
}

}  // namespace

ModifierRelease::ModifierRelease(KeyboardOutput& out, PlaybackWatch& watch, bool scanCodes)
    : out_(out), watch_(watch), mode_(scanCodes ? KEYEVENTF_SCANCODE : 0) {
  KeyboardState& keyboard = out.Keyboard();
  released_ =
      ModifierKeysDown([&](uint8_t vk) { return (keyboard.GetAsyncKeyState(vk) & kDownBit) != 0; });
  Release(released_);
}

// A group that released nothing asks the watch nothing: the question waits for its thread.
ModifierRelease::~ModifierRelease() {
  if (released_ == 0) return;
  const ModifierKeys pressed = released_ & watch_.HeldModifiers();
  if (pressed == 0) return;
  SendEach(out_, pressed, mode_);
  if (pressed & kMenuModifierKeys) MaskMenu(out_);
  Release(pressed & ~watch_.HeldModifiers());
}

StopCause ModifierRelease::Cause() {
  if (released_ != 0) Release(watch_.RepeatedModifiers() & released_);
  return watch_.Cause();
}

void ModifierRelease::Release(ModifierKeys keys) {
  if (keys == 0) return;
  if (keys & kMenuModifierKeys) MaskMenu(out_);
  SendEach(out_, keys, mode_ | KEYEVENTF_KEYUP);
}

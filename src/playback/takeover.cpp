#include "playback/takeover.h"

#include "platform/win_constants.h"
#include "playback/modifier_keys.h"

void Takeover::Begin(const std::bitset<256>& held, Hotkey hotkey1, Hotkey hotkey2) {
  held_ = held;
  hotkey1_ = hotkey1;
  hotkey2_ = hotkey2;
  hotkey1Down_ = hotkey1.vk != 0 && held.test(hotkey1.vk);
  hotkey1Pressed_ = false;
  heldModifiers_ = ModifierKeysDown([&](uint8_t vk) { return held.test(vk); });
  // A modifier held by its generic code alone is held by the side it counts as.
  for (size_t i = 0; i < kModifierKeys.size(); ++i)
    if (heldModifiers_ & (1u << i)) held_.set(kModifierKeys[i]);
  released_ = heldModifiers_;
  repeated_ = 0;
  waiting_ = 0;
  chord_ = false;
}

StopCause Takeover::Take(const WatchedInput& input) {
  using Kind = WatchedInput::Kind;
  hotkey1Pressed_ = false;
  if (input.ours) return StopCause::kNone;
  switch (input.kind) {
    case Kind::kMouseButtonDown:
      return StopCause::kMouse;
    case Kind::kKeyUp:
      return KeyUp(input.vk);
    case Kind::kKeyDown:
      return KeyDown(input.vk);
    case Kind::kOther:
      break;
  }
  return StopCause::kNone;
}

bool Takeover::IsHotkey(const Hotkey& hotkey, uint8_t vk) const {
  return hotkey.vk != 0 && vk == hotkey.vk &&
         HotkeyModifiersOf(heldModifiers_ & ~released_) == hotkey.modifiers;
}

StopCause Takeover::KeyDown(uint8_t vk) {
  if (held_.test(vk)) {
    repeated_ |= ModifierKeysOfKey(vk) & released_;
    // A combination's key repeating while its modifiers are released for the group is no
    // hotkey any more: it reaches the target as a key of its own.
    for (const Hotkey* hotkey : {&hotkey1_, &hotkey2_})
      if (hotkey->modifiers != 0 && vk == hotkey->vk && !IsHotkey(*hotkey, vk))
        return StopCause::kKey;
    return StopCause::kNone;
  }
  if (const ModifierKeys keys = ModifierKeysOfKey(vk)) {
    heldModifiers_ |= keys;
    if (HotkeyModifiersOf(keys) & (hotkey1_.modifiers | hotkey2_.modifiers)) {
      waiting_ |= keys;
      return StopCause::kNone;
    }
    return StopCause::kKey;
  }
  if (IsHotkey(hotkey1_, vk)) {
    hotkey1Pressed_ = !hotkey1Down_;
    hotkey1Down_ = true;
    chord_ = waiting_ != 0;
    return StopCause::kNone;
  }
  if (IsHotkey(hotkey2_, vk)) {
    chord_ = waiting_ != 0;
    return StopCause::kNone;
  }
  return StopCause::kKey;
}

// A modifier released counts for its generic code too, which the state read at the start has
// beside the side's.
StopCause Takeover::KeyUp(uint8_t vk) {
  held_.reset(vk);
  if (vk != 0 && vk == hotkey1_.vk) hotkey1Down_ = false;
  const ModifierKeys keys = ModifierKeysOfKey(vk);
  for (size_t i = 0; i < kModifierKeys.size(); ++i)
    if (keys & (1u << i)) held_.reset(kModifierKeys[i]);
  if (keys & ModifierKeysOf(win::MOD_SHIFT)) held_.reset(win::VK_SHIFT);
  if (keys & ModifierKeysOf(win::MOD_CONTROL)) held_.reset(win::VK_CONTROL);
  if (keys & ModifierKeysOf(win::MOD_ALT)) held_.reset(win::VK_MENU);
  heldModifiers_ &= ~keys;
  released_ &= ~keys;
  if (!(waiting_ & keys)) return StopCause::kNone;
  waiting_ &= ~keys;
  const bool alone = !chord_;
  if (waiting_ == 0) chord_ = false;
  return alone ? StopCause::kKey : StopCause::kNone;
}

// The modifier keys one by one, each side apart (left Shift, right Shift, ... right Windows
// key), as a set of one bit each: the keys the system counts as down, or that the user holds.
// The sides matter: a right Ctrl that the program released and then pressed again as the left
// one would stay down for the system once the user lets go of the right one.
#pragma once

#include <array>
#include <cstdint>

#include "platform/win_constants.h"
#include "playback/playback_watch.h"

// The keys of the bits, bit 0 first.
inline constexpr std::array<uint8_t, 8> kModifierKeys = {
    win::VK_LSHIFT, win::VK_RSHIFT, win::VK_LCONTROL, win::VK_RCONTROL,
    win::VK_LMENU,  win::VK_RMENU,  win::VK_LWIN,     win::VK_RWIN};

// The bit of vk in a set; 0 when vk is not a modifier key of one side.
constexpr ModifierKeys ModifierBit(uint8_t vk) {
  for (size_t i = 0; i < kModifierKeys.size(); ++i)
    if (kModifierKeys[i] == vk) return static_cast<ModifierKeys>(1u << i);
  return 0;
}

// Alt and the Windows key: released with no other key since they went down, they open the
// window's menu bar or the Start menu.
inline constexpr ModifierKeys kMenuModifierKeys =
    ModifierBit(win::VK_LMENU) | ModifierBit(win::VK_RMENU) | ModifierBit(win::VK_LWIN) |
    ModifierBit(win::VK_RWIN);

// The hotkey modifiers (MOD_*) that the keys in keys make: MOD_SHIFT for either Shift, and so on.
constexpr uint8_t HotkeyModifiersOf(ModifierKeys keys) {
  constexpr uint8_t kModifierOfPair[] = {win::MOD_SHIFT, win::MOD_CONTROL, win::MOD_ALT,
                                         win::MOD_WIN};
  uint8_t modifiers = 0;
  for (int pair = 0; pair < 4; ++pair)
    if (keys & (3u << (2 * pair))) modifiers |= kModifierOfPair[pair];
  return modifiers;
}

// Both sides of every hotkey modifier in modifiers.
constexpr ModifierKeys ModifierKeysOf(uint8_t modifiers) {
  ModifierKeys keys = 0;
  for (int pair = 0; pair < 4; ++pair)
    if (HotkeyModifiersOf(static_cast<ModifierKeys>(1u << (2 * pair))) & modifiers)
      keys |= static_cast<ModifierKeys>(3u << (2 * pair));
  return keys;
}

// The keys that vk stands for: its own bit, or both sides of a generic code (VK_SHIFT); 0 for
// any other key.
constexpr ModifierKeys ModifierKeysOfKey(uint8_t vk) {
  switch (vk) {
    case win::VK_SHIFT:
      return ModifierKeysOf(win::MOD_SHIFT);
    case win::VK_CONTROL:
      return ModifierKeysOf(win::MOD_CONTROL);
    case win::VK_MENU:
      return ModifierKeysOf(win::MOD_ALT);
    default:
      return ModifierBit(vk);
  }
}

// The modifier keys that isDown(vk) says are down, asked side by side; a key that is down only
// by its generic code (a system that keeps no sides) counts as its left side.
template <class IsDown>
ModifierKeys ModifierKeysDown(IsDown isDown) {
  ModifierKeys keys = 0;
  for (uint8_t vk : kModifierKeys)
    if (isDown(vk)) keys |= ModifierBit(vk);
  constexpr uint8_t kGenericAndLeft[][2] = {{win::VK_SHIFT, win::VK_LSHIFT},
                                            {win::VK_CONTROL, win::VK_LCONTROL},
                                            {win::VK_MENU, win::VK_LMENU}};
  for (const auto& [generic, left] : kGenericAndLeft)
    if (!(keys & ModifierKeysOfKey(generic)) && isDown(generic)) keys |= ModifierBit(left);
  return keys;
}

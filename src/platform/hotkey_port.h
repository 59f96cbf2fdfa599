// The operating-system side of the two system-wide hotkeys: registration of a key with the
// modifiers held with it under an id for the main window, and its release.
#pragma once

#include <cstdint>

// A hotkey: a key and the modifiers that must be held with it, as RegisterHotKey takes them
// (MOD_ALT, MOD_CONTROL, MOD_SHIFT and MOD_WIN of platform/win_constants.h); 0: a bare key.
struct Hotkey {
  uint8_t vk = 0;
  uint8_t modifiers = 0;
  bool operator==(const Hotkey&) const = default;
};

class HotkeyPort {
 public:
  virtual ~HotkeyPort() = default;

  // Registers hotkey under id; false when the system refuses (another program, or another
  // id, already holds the combination, or the system keeps it for itself).
  virtual bool Register(int32_t id, Hotkey hotkey) = 0;

  // Releases the hotkey of id; releasing an id that holds nothing does nothing.
  virtual void Unregister(int32_t id) = 0;
};

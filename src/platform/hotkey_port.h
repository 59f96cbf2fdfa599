// The operating-system side of the two system-wide hotkeys: registration of a bare key (no
// modifiers) under an id for the main window, and its release.
#pragma once

#include <cstdint>

class HotkeyPort {
 public:
  virtual ~HotkeyPort() = default;

  // Registers vk without modifiers under id; false when the system refuses (another
  // program, or another id, already holds the key).
  virtual bool Register(int32_t id, int32_t vk) = 0;

  // Releases the hotkey of id; releasing an id that holds nothing does nothing.
  virtual void Unregister(int32_t id) = 0;
};

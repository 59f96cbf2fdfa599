// One keyboard event as the program's low-level keyboard hook saw it, copied out of the hook
// for the recorder, and the mark by which the program's own injected keystrokes are known.
#pragma once

#include <cstdint>

// The extra information that every keystroke this program injects carries, so that its own
// hook can tell them from keys that the user or another program typed.
inline constexpr uintptr_t kOwnKeystrokeMark = 0x53574B59;  // "SWKY"

struct HookedKey {
  uint8_t vk = 0;
  uint32_t scanCode = 0;
  // A key-down, also one the keyboard repeats while the key is held; false: a key-up.
  bool down = false;
  // The event's time stamp in milliseconds, on a clock that wraps around after 2^32.
  uint32_t time = 0;
  // Injected by this program (it carries kOwnKeystrokeMark).
  bool ours = false;
  // The window in front, which receives the key, belongs to this program.
  bool intoOwnWindow = false;
  // The thread of the window in front; its keyboard layout names the key.
  uint32_t targetThread = 0;
  // Shift, Ctrl, Alt and the Windows key (either side of each) as the system held them at
  // this key-down. Read only where a step may come of the event: at key-downs of other keys
  // than the modifiers that the program did not inject; false elsewhere.
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool win = false;
};

// Which input, seen while a group plays, means that the user takes over: a key pressed down
// by anyone but this program (another program's injected key counts, an on-screen keyboard is
// a person too), or a mouse button pressed. Key-ups, the program's own keys (they carry its
// mark), the two hotkeys (handled by run control) and the keys already held when the group
// began, with their auto-repeat, do not count; a key held at the start counts again once it
// has been released.
#pragma once

#include <bitset>
#include <cstdint>

#include "playback/playback_watch.h"

struct WatchedInput {
  enum class Kind { kKeyDown, kKeyUp, kMouseButtonDown, kOther };
  Kind kind = Kind::kOther;
  uint8_t vk = 0;
  bool ours = false;  // carries the program's own mark
};

class Takeover {
 public:
  // A group begins with the keys in held down; hotkeys are the two registered keys (0: none).
  void Begin(const std::bitset<256>& held, uint8_t hotkey1, uint8_t hotkey2);
  // kKey or kMouse when input is the user taking over; kNone otherwise.
  StopCause Take(const WatchedInput& input);

 private:
  std::bitset<256> held_;
  uint8_t hotkey1_ = 0;
  uint8_t hotkey2_ = 0;
};

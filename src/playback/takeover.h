// Which input, seen while a group plays, means that the user takes over: a key pressed down
// by anyone but this program (another program's injected key counts, an on-screen keyboard is
// a person too), or a mouse button pressed. Key-ups, the program's own keys (they carry its
// mark), the two hotkeys (handled by run control) and the keys already held when the group
// began, with their auto-repeat, do not count; a key held at the start counts again once it
// has been released.
//
// A modifier of one of the hotkeys, pressed during the run, is not judged at once: the key
// after it tells. The hotkey's own key makes it that hotkey, and its modifiers' releases then
// count for nothing; any other key, or the modifier released alone, is the user taking over.
// While the modifier waits the group must type nothing, since the system holds it down. The
// key of a combination held since the group began, repeating while its modifiers are released
// for the group, reaches the target as a key of its own, and so takes over too.
//
// The takeover also follows the modifier keys that the user holds, side by side: those held
// when the watch began, pressed since and not released. The group releases those held at its
// start for its keys and puts them back down after it, so during a group the system sees only
// the ones pressed since, and a hotkey's key is that hotkey only with exactly its modifiers
// among those. A released key that the user still holds comes down again for the system with
// the keyboard's auto-repeat (Windows repeats the modifiers too): each such repeat is noted for
// the group to release the key once more.
#pragma once

#include <bitset>
#include <cstdint>

#include "platform/hotkey_port.h"
#include "playback/playback_watch.h"

struct WatchedInput {
  enum class Kind { kKeyDown, kKeyUp, kMouseButtonDown, kOther };
  Kind kind = Kind::kOther;
  // A modifier key by its side (VK_LSHIFT...); a modifier whose side is not known (VK_SHIFT)
  // stands for both.
  uint8_t vk = 0;
  bool ours = false;  // carries the program's own mark
};

class Takeover {
 public:
  // The run's first group begins with the keys in held down; hotkeys are the two registered
  // ones (vk 0: none). The modifiers among held are released for the group.
  void Begin(const std::bitset<256>& held, Hotkey hotkey1, Hotkey hotkey2);
  // kKey or kMouse when input is the user taking over; kNone otherwise.
  StopCause Take(const WatchedInput& input);

  // A later group of the run begins: the modifiers the user holds now are released for it.
  void GroupBegins() { released_ = heldModifiers_; }
  // The group is over: the modifiers the user holds are down for the system again.
  void GroupEnds() { released_ = 0; }

  // The last Take was a press of hotkey 1: its key going down, not repeating, with its
  // modifiers as the system sees them.
  bool Hotkey1Pressed() const { return hotkey1Pressed_; }
  // A modifier of a hotkey waits for the key after it.
  bool Waiting() const { return waiting_ != 0; }
  // The modifier keys that the user holds.
  ModifierKeys HeldModifiers() const { return heldModifiers_; }
  // The keys released for the group that their auto-repeat has pressed again since the last
  // call.
  ModifierKeys TakeRepeated() {
    const ModifierKeys repeated = repeated_;
    repeated_ = 0;
    return repeated;
  }

 private:
  StopCause KeyDown(uint8_t vk);
  StopCause KeyUp(uint8_t vk);
  bool IsHotkey(const Hotkey& hotkey, uint8_t vk) const;

  std::bitset<256> held_;
  Hotkey hotkey1_;
  Hotkey hotkey2_;
  bool hotkey1Down_ = false;
  bool hotkey1Pressed_ = false;
  ModifierKeys heldModifiers_ = 0;
  // Released for the group that plays: the system counts them as up.
  ModifierKeys released_ = 0;
  ModifierKeys repeated_ = 0;
  // Pressed during the run, waiting for the key after them; chord_: that key was a hotkey's.
  ModifierKeys waiting_ = 0;
  bool chord_ = false;
};

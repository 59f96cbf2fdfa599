// The recorder: keys typed into other programs, as the low-level keyboard hook saw them,
// become steps of the keystroke grid. Each key-down of a key other than Shift, Ctrl and Alt
// (repeats included) is one step, inserted as AddKeystroke inserts but in the order typed also
// in the middle of the grid (the current cell moves behind each step), with the modifier cells
// as the system held Shift, Ctrl and Alt at that key-down (the hook reads them with the event:
// a modifier's own key-up may never come, or its key-down came before the recording). Its name is
// the Keystroke menu's name for the key, else the name the key would get when typed on the grid (in
// the keyboard layout of the window that received it), else its decimal code. Its hold is the time
// from its key-down to its key-up (or to the key's next repeat), and its pause the time from that
// up to the next recorded key-down, none when the next key went down first; both rounded to
// 10 ms and cut to 10 s. The last step keeps a pause of "0", a step whose key is still down at
// the end no hold. Keys
// typed into the program's own windows, keys that it injects itself and the keys that, with the
// modifiers held at them, are its hotkeys make no step.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <cstdint>
#include <functional>
#include <string>

#include "editor/keystroke_grid.h"
#include "platform/hooked_key.h"
#include "platform/keyboard_state.h"

class KeyRecorder {
 public:
  static constexpr uint32_t kLongestPause = 10000;

  // isHotkey tells whether a key pressed with the modifiers held (MOD_* of
  // platform/win_constants.h) is one of the program's hotkeys, which the system takes before
  // any window sees it. The references must outlive the recorder.
  KeyRecorder(KeystrokeGrid& grid, KeyboardState& keyboard,
              std::function<bool(uint8_t vk, uint8_t modifiers)> isHotkey);

  // A new recording: no key held, Caps Lock as the keyboard reports it now, no step yet.
  void Start();

  // Takes one event in the order the hook saw them; true when it changed the grid: added a
  // step, or wrote a hold or a pause into one. Any event may do the latter, also one that went
  // into the program's own window (the key-up of the key that switched back to it).
  bool Take(const HookedKey& key);

  // The pause text for a gap of the given milliseconds.
  static std::string PauseText(uint32_t milliseconds);

 private:
  bool Held(uint8_t vk) const { return held_[vk]; }
  void Track(const HookedKey& key);
  bool Records(const HookedKey& key) const;
  std::string NameOf(const HookedKey& key);
  void EndPreviousStep(uint32_t time);
  // True when it wrote the hold.
  bool EndHold(uint8_t vk, uint32_t time);

  // A recorded step, by its column and texts: the grid that the user changed since the last
  // recorded step (a step inserted or deleted, another file opened) may hold it elsewhere or
  // not at all, and then no figure is written into it.
  struct StepAt {
    int col = 0;
    std::string name;
    std::string value;
    uint32_t down = 0;
  };
  bool StillThere(const StepAt& step) const;

  KeystrokeGrid& grid_;
  KeyboardState& keyboard_;
  std::function<bool(uint8_t, uint8_t)> isHotkey_;
  std::bitset<256> held_;
  bool capsLock_ = false;
  // The column count behind the step recorded last, by which a grid changed meanwhile is noticed.
  int recordedCount_ = 0;
  // The step recorded last, to be given its pause by the next, and the time its key went up.
  std::optional<StepAt> previous_;
  std::optional<uint32_t> previousUp_;
  // The steps whose keys are down, by key, to be given their holds at the key-up.
  std::array<std::optional<StepAt>, 256> holding_;
};

// Whether the person at the keyboard has taken over from a playing group. The group asks at
// each step boundary and inside each pause, and stops at the first answer other than kNone.
#pragma once

#include <cstdint>

// What stopped a group before its end: hotkey 1, or the user's own key or mouse button.
enum class StopCause { kNone, kHotkey, kKey, kMouse };

class PlaybackWatch {
 public:
  virtual ~PlaybackWatch() = default;

  // A group begins: the keys held now (the hotkey that started it, say) are not taken for the
  // user's, and nothing has stopped it yet. hotkey1 and hotkey2 are the registered hotkeys'
  // keys (0: none): a press of hotkey 1 stops the group, one of hotkey 2 does not.
  virtual void Begin(uint8_t hotkey1, uint8_t hotkey2) = 0;
  // The first cause seen since Begin, or kNone.
  virtual StopCause Cause() = 0;
  // The group is over: nothing is watched until the next Begin.
  virtual void End() = 0;
};

// The watch of a group that nobody may stop.
class NoWatch : public PlaybackWatch {
 public:
  void Begin(uint8_t, uint8_t) override {}
  StopCause Cause() override { return StopCause::kNone; }
  void End() override {}
};

// A PlaybackWatch that answers a scripted cause once it has been asked a number of times in a
// group, as the user pressing hotkey 1 or a key at a chosen moment; it counts the groups it
// watched and keeps the hotkeys it was given.
#pragma once

#include <cstdint>

#include "playback/playback_watch.h"

class FakePlaybackWatch : public PlaybackWatch {
 public:
  void Begin(uint8_t hotkey1, uint8_t hotkey2) override {
    ++begun;
    asked = 0;
    hotkeys[0] = hotkey1;
    hotkeys[1] = hotkey2;
  }
  StopCause Cause() override { return ++asked > stopAfter ? cause : StopCause::kNone; }
  void End() override { ++ended; }

  // The cause answered from the (stopAfter + 1)-th question of a group on.
  StopCause cause = StopCause::kNone;
  int stopAfter = 0;
  int asked = 0;
  int begun = 0;
  int ended = 0;
  uint8_t hotkeys[2] = {0, 0};
};

// A PlaybackWatch that answers a scripted cause once it has been asked a number of times in a
// group, as the user pressing hotkey 1 or a key at a chosen moment, or only at the group's
// final question, or in the gap before the next group of the run; it counts the groups it
// watched and the times it ended, and keeps the hotkeys it was given; it can fail to start.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/user_error.h"
#include "playback/playback_watch.h"

class FakePlaybackWatch : public PlaybackWatch {
 public:
  StopCause Begin(Hotkey hotkey1, Hotkey hotkey2) override {
    if (!startError.empty()) throw UserError(startError);
    ++begun;
    asked = 0;
    hotkeys[0] = hotkey1;
    hotkeys[1] = hotkey2;
    const bool goesOn = watching;
    watching = true;
    return goesOn ? std::exchange(inGap, StopCause::kNone) : StopCause::kNone;
  }
  StopCause Cause() override { return ++asked > stopAfter ? cause : StopCause::kNone; }
  StopCause FinalCause() override { return std::exchange(atEnd, StopCause::kNone); }
  ModifierKeys RepeatedModifiers() override { return std::exchange(repeated, 0); }
  void StepBegins(bool) override { ++stepsBegun; }
  ModifierKeys HeldModifiers() override {
    ++heldAsked;
    return heldModifiers ? heldModifiers() : 0;
  }
  void End() override {
    if (watching) ++ended;
    watching = false;
  }

  // When set, Begin fails with this text, as a watch that the system refuses.
  std::string startError;
  // The cause answered from the (stopAfter + 1)-th question of a group on.
  StopCause cause = StopCause::kNone;
  int stopAfter = 0;
  // Answered once: by the next final question, and by the next Begin that the run goes on to.
  StopCause atEnd = StopCause::kNone;
  StopCause inGap = StopCause::kNone;
  int asked = 0;
  int begun = 0;
  int ended = 0;
  bool watching = false;
  Hotkey hotkeys[2] = {};
  // What HeldModifiers answers (none when unset), and how often it was asked.
  std::function<ModifierKeys()> heldModifiers;
  int heldAsked = 0;
  // How many steps the group told of.
  int stepsBegun = 0;
  // What RepeatedModifiers answers once, as the raw input of an auto-repeat shows it.
  ModifierKeys repeated = 0;
};

// The modifier keys around a group that run control plays. Those that the system counts as
// down when the group starts (the hotkey's own, any that the user holds) are released, so
// that each step types with exactly the modifiers that its cells ask for; one that the
// keyboard's auto-repeat presses again while the user holds it is released again at the
// player's next question. After the group, also one that a stop or an error cut short, those
// of them that the user still holds go down again; the group leaves no other down, since each
// step releases what it pressed. The system's view of the keyboard is then the keyboard's, so
// that a key the user lets go of is up for the system too, and one the user still holds is
// down.
//
// Alt and the Windows key never go up with no key event since they went down, which would
// open the target's menu bar or the Start menu: an event of an unassigned key comes first
// when they are released, and after them when they go down again.
#pragma once

#include "platform/keyboard_output.h"
#include "playback/playback_watch.h"

// For one group: made before its first step, gone after its last question. It is the watch
// that the group's player asks, over the run's own.
class ModifierRelease : public PlaybackWatch {
 public:
  // Releases the modifier keys that the system counts as down now; a key down only by its
  // generic code (VK_SHIFT) as its left side. scanCodes sends them as the group's keys go.
  ModifierRelease(KeyboardOutput& out, PlaybackWatch& watch, bool scanCodes);
  // The keys released that the watch says the user holds go down again. Asked once more after
  // that, a key that the user let go of meanwhile is released again.
  ~ModifierRelease() override;
  ModifierRelease(const ModifierRelease&) = delete;
  ModifierRelease& operator=(const ModifierRelease&) = delete;

  StopCause Begin(Hotkey hotkey1, Hotkey hotkey2) override {
    return watch_.Begin(hotkey1, hotkey2);
  }
  // Releases first what the auto-repeat pressed again.
  StopCause Cause() override;
  StopCause FinalCause() override { return watch_.FinalCause(); }
  ModifierKeys RepeatedModifiers() override { return watch_.RepeatedModifiers(); }
  ModifierKeys HeldModifiers() override { return watch_.HeldModifiers(); }
  void End() override { watch_.End(); }
  void StepBegins(bool movesFront) override { watch_.StepBegins(movesFront); }

 private:
  void Release(ModifierKeys keys);

  KeyboardOutput& out_;
  PlaybackWatch& watch_;
  const uint8_t mode_;
  ModifierKeys released_ = 0;
};

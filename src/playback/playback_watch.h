// Whether the person at the keyboard has taken over from a playing run. The group asks at
// each step boundary and inside each pause, and stops at the first answer other than kNone.
// The watch goes on from a group's start until nothing plays and nothing is due (End), so a
// press that comes after one group's last question, in the gap before the next group of the
// run, is kept for that group's start.
#pragma once

#include <cstdint>

#include "base/user_error.h"
#include "platform/hotkey_port.h"

// The modifier keys one by one, each side apart, as a set of one bit each; the bits and the
// helpers are in playback/modifier_keys.h, which Win32 files do not include (it names the
// system's constants as portable code does).
using ModifierKeys = uint8_t;

// What stopped a group before its end: hotkey 1, the user's own key or mouse button, or a
// window of another program that came to the front.
enum class StopCause { kNone, kHotkey, kKey, kMouse, kFront };

class PlaybackWatch {
 public:
  virtual ~PlaybackWatch() = default;

  // A group begins. hotkey1 and hotkey2 are the registered hotkeys (vk 0: none): a press of
  // hotkey 1 stops the group, one of hotkey 2 does not. The first group since End starts the
  // watch: the keys held now (the hotkey that started it, say) are not taken for the user's,
  // and kNone is returned. A group that follows another before End returns what came since
  // that group's last question (kNone: nothing), and the run is to pause before it. Throws
  // UserError, with the text for the user, when the watch cannot start: the group is
  // then not played, since nothing would stop it when the user acts.
  virtual StopCause Begin(Hotkey hotkey1, Hotkey hotkey2) = 0;
  // The first cause seen since the watch started, or kNone. While a modifier of a hotkey that
  // the user pressed waits for the key after it (playback/takeover.h), the answer waits too,
  // so that nothing is typed with the user's modifier; held on for long, the modifier is the
  // user taking over.
  virtual StopCause Cause() = 0;
  // The group's last step is over: asked once more after everything the system has given so
  // far has been looked at, so that a press in the last moments of the group is not left for
  // after it.
  virtual StopCause FinalCause() = 0;
  // The modifier keys released for the group that the keyboard's auto-repeat has pressed
  // again since the last call (the user still holds them), for the group to release once more;
  // none where the watch cannot tell.
  virtual ModifierKeys RepeatedModifiers() = 0;
  // The group is over: the modifier keys that the user holds now, as far as the watch has
  // seen them (those held at its start, pressed since and not released), for the group to put
  // back down; from here to the next Begin the system sees them as the user holds them.
  virtual ModifierKeys HeldModifiers() = 0;
  // Nothing plays and no group is due: nothing is watched until the next Begin.
  virtual void End() = 0;
  // A step of the group is about to play, before the question at its boundary; movesFront:
  // it may bring another window to the front itself (a Windows key, a key with Alt). Every
  // call is one that a watch wrapping another must hand on: none has a default.
  virtual void StepBegins(bool movesFront) = 0;
};

// The watch of a group that nobody may stop.
class NoWatch : public PlaybackWatch {
 public:
  StopCause Begin(Hotkey, Hotkey) override { return StopCause::kNone; }
  StopCause Cause() override { return StopCause::kNone; }
  StopCause FinalCause() override { return StopCause::kNone; }
  ModifierKeys RepeatedModifiers() override { return 0; }
  ModifierKeys HeldModifiers() override { return 0; }
  void End() override {}
  void StepBegins(bool) override {}
};

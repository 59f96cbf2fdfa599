// The stop of a group when the desktop takes over: a window of another process comes to the
// front while the group types into the one that was in front when it began (a pop-up, a
// notification, a dialog of another program), so that its keys would go where nobody aimed
// them. The process in front at the start is the target, all of its windows alike (its dialogs,
// its other windows). A change of front that the group's own keys make does not stop it: after a
// step that may bring another window forward (a Windows key, a key with Alt, Ctrl+Esc) the
// window in front once that step is over, its pause included, becomes the target.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/front_window.h"
#include "playback/playback_watch.h"
#include "playback/run_state.h"

// Whether a step may bring another window to the front by itself: a key step that presses a
// Windows key or Alt, holds Alt around its key, or is Ctrl+Esc, which opens the Start menu.
bool MovesFront(const TKeyInfo& step);

// What the group does with front in front, aimed at target (0: no window was in front when it
// began); own is this process. followsFront: the step before may have moved the front, which
// becomes the target. The target's own windows go on, and so does a moment without a window in
// front; a window of this program stops the group even then, since nothing types into the
// program itself.
struct FrontDecision {
  bool stops = false;
  uint32_t target = 0;
};
FrontDecision DecideFront(uint32_t target, uint32_t front, uint32_t own, bool followsFront);

// The watch of a run as run control asks it: inner's causes (hotkey 1, the user's input), and
// kFront when another process's window came to the front, while the group's option asks for
// that. The target is taken when a run's first group begins (the first Begin since End) and goes
// on to its following groups, so that a window that comes forward in the gap between two groups
// pauses the run before the next. The front is looked at in every final question and Begin, and
// otherwise, at step boundaries and inside pauses, at most every kMinLookMicros, or as seldom as
// keeps the looks' own time to 1/kLookShare of the group's: a look is a call into the system,
// which Wine 8 answers through its server in 40 us and more while keys flow (on Windows, well
// under 1 us), and a group without pauses asks between every two steps. Under Wine each look
// also slows the keys around it, by some three times its own time: at a hundredth, B3's group
// took 3.7 % longer with the looks than without, at a five-hundredth as long.
class FrontWatch : public PlaybackWatch {
 public:
  static constexpr uint64_t kMinLookMicros = 1000;
  static constexpr uint64_t kLookShare = 500;

  // The references must outlive the watch; state gives the group's options.
  FrontWatch(PlaybackWatch& inner, FrontWindowPort& front, Clock& clock, const RunState& state)
      : inner_(inner), front_(front), clock_(clock), state_(state) {}

  StopCause Begin(Hotkey hotkey1, Hotkey hotkey2) override;
  StopCause Cause() override;
  StopCause FinalCause() override;
  ModifierKeys RepeatedModifiers() override { return inner_.RepeatedModifiers(); }
  ModifierKeys HeldModifiers() override { return inner_.HeldModifiers(); }
  void End() override;
  void StepBegins(bool movesFront) override;

 private:
  // Looks at the front now, or only once the time that the last look set has come.
  void Look();
  void LookSometimes();

  PlaybackWatch& inner_;
  FrontWindowPort& front_;
  Clock& clock_;
  const RunState& state_;
  // From a run's first Begin to End, with the option on.
  bool watching_ = false;
  uint32_t target_ = 0;
  // The step that last began may move the front: the front is not looked at until it is over.
  bool followsFront_ = false;
  StopCause cause_ = StopCause::kNone;
  uint64_t nextLook_ = 0;
};

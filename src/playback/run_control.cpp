#include "playback/run_control.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "base/scope_exit.h"
#include "base/user_error.h"
#include "platform/win_constants.h"
#include "playback/foreground_check.h"
#include "playback/hotkey_labels.h"
#include "playback/key_synthesis.h"
#include "playback/modifier_release.h"

namespace {

constexpr uint32_t kLinkMark = 0x80000000u;
constexpr uint32_t kModifiers = win::MOD_ALT | win::MOD_CONTROL | win::MOD_SHIFT | win::MOD_WIN;

}  // namespace

void ReleaseHotkeys(RunState& state, HotkeyPort& hotkeys) {
  hotkeys.Unregister(state.HotKeyIdAll);
  hotkeys.Unregister(state.HotKeyIdOne);
  state.HotkeysRegistered = false;
}

// The request numbers' helpers, defined before the handlers so that they are inlined there.

// A new group was compiled: the requests of the run before are due no more.
inline void RunControl::FollowRun() {
  if (run_ == state_.RunNumber) return;
  run_ = state_.RunNumber;
  lastTaken_ = lastPosted_;
}

inline void RunControl::DropChain() {
  chainCut_ = lastPosted_;
}

inline bool RunControl::RequestDue() const {
  return lastSingle_ > lastTaken_ || (lastLink_ > lastTaken_ && lastLink_ > chainCut_);
}

// After 2^31 - 1 requests the numbers start again: what is queued then is dropped.
inline void RunControl::Post(bool link) {
  FollowRun();
  if (lastPosted_ == ~kLinkMark) lastPosted_ = lastTaken_ = lastLink_ = lastSingle_ = chainCut_ = 0;
  ++lastPosted_;
  (link ? lastLink_ : lastSingle_) = lastPosted_;
  host_.PostPlayGroup(lastPosted_ | (link ? kLinkMark : 0));
}

// True when request is due and the current run is armed; a request is taken either way, and
// those posted before it, which the queue would have handed back first, are no longer due.
inline bool RunControl::TakeRequest(uint32_t request) {
  FollowRun();
  const uint32_t number = request & ~kLinkMark;
  if (number <= lastTaken_ || number > lastPosted_) return false;
  lastTaken_ = number;
  if ((request & kLinkMark) && number <= chainCut_) return false;
  return state_.HotkeysRegistered;
}

// A press that was queued before its hotkey was released (the run ended, or a new group was
// compiled) belongs to no run any more. Hotkey 1 that pauses also takes back the request of
// the chain still queued: no group plays after the press. Either way the watch starts afresh
// with the next group: what it saw of this press is used up here.
void RunControl::WMHotKey(int32_t vk, uint32_t modifiers) {
  if (!state_.HotkeysRegistered) return;
  const Hotkey pressed{static_cast<uint8_t>(vk), static_cast<uint8_t>(modifiers & kModifiers)};
  if (pressed == Hotkey1Of(state_)) {
    watch_.End();
    pauseExplained_ = false;
    state_.PlayAll = !state_.PlayAll;
    if (state_.PlayAll) {
      host_.ShowHotkey1Text(PauseCaption(state_.HotKeyNameAll));
      Post(true);
    } else {
      host_.ShowHotkey1Text(StartCaption(state_.HotKeyNameAll));
      DropChain();
    }
  }
  if (pressed == Hotkey2Of(state_)) {
    state_.PlayAll = false;
    // The run goes on: a caption that said why it paused no longer holds.
    if (pauseExplained_) host_.ShowHotkey1Text(StartCaption(state_.HotKeyNameAll));
    Post(false);
    pauseExplained_ = false;
  }
  host_.RepaintNow();
}

// The watch goes on between the groups of a run while a request is queued, and ends when none
// is: what the user does then is no longer taking over from a run.
void RunControl::WMPlayGroup(uint32_t request) {
  if (TakeRequest(request)) {
    // A group that fails ends the watch: no request is due after it.
    ScopeExit endWatch([this] { watch_.End(); });
    // "One more request is above the total" is asked before counting it, and the count
    // stops at the largest value: a run of the largest total still ends. A run that repeats
    // until stopped has no total.
    if (!state_.Playback.untilStopped && state_.CurrentTimes >= state_.TotalTimes) {
      if (state_.CurrentTimes < std::numeric_limits<int32_t>::max()) ++state_.CurrentTimes;
      EndRun();
    } else {
      PlayNextGroup();
    }
    endWatch.Dismiss();
    if (state_.PlayAll) Post(true);
  }
  if (!RequestDue()) watch_.End();
}

// Continuous playback ends, with no request of it left queued, and hotkey 1's label offers it
// again.
void RunControl::StopChain() {
  if (!state_.PlayAll) return;
  state_.PlayAll = false;
  DropChain();
  host_.ShowHotkey1Text(StartCaption(state_.HotKeyNameAll));
}

// A group that would be typed into the program's own window, or that the window in front
// would not receive, is not played and not counted; the run pauses there with its hotkeys
// armed, so hotkey 1 or 2 goes on once the user has put the target in front. So does a group
// whose stop came in the gap before it: the press meant the run, not the next group.
void RunControl::PlayNextGroup() {
  const IntegrityReading front = rights_.Foreground();
  if (front.status == IntegrityReading::Status::kOwn) {
    Pause(OwnWindowCaption(state_.HotKeyNameAll), true);
    return;
  }
  if (!KeystrokesReachForeground(front, rights_.Own())) {
    StopChain();
    throw UserError(kHigherRightsText);
  }
  const auto key = [this](Hotkey hotkey) { return state_.HotkeysRegistered ? hotkey : Hotkey{}; };
  // A group that the user's keys could not stop is not played: the watch's error says why.
  ScopeExit stopOnError([this] { StopChain(); });
  const StopCause before = watch_.Begin(key(Hotkey1Of(state_)), key(Hotkey2Of(state_)));
  stopOnError.Dismiss();
  if (before != StopCause::kNone) {
    PauseAfterStop(before);
    return;
  }
  ++state_.CurrentTimes;
  const StopCause cause = PlayWatched();
  host_.ShowPlayed(std::to_string(state_.CurrentTimes));
  if (cause != StopCause::kNone) PauseAfterStop(cause);
}

// A stop that came in the group's last moments, after its last question, pauses the run as
// one inside it. The modifiers down at the group's start (the hotkey's own, those the user
// holds) are released for it and those still held go down again after it, also after a step
// that failed, so that no step types with the user's modifiers and the keyboard is left as
// the user holds it.
StopCause RunControl::PlayWatched() {
  ModifierRelease released(output_, watch_, state_.ScanCodes);
  const StopCause cause = PlayGroup(output_, state_.KeyInfos, released, state_.ScanCodes);
  return cause != StopCause::kNone ? cause : watch_.FinalCause();
}

// The run pauses with its hotkeys armed: no next request, none of the chain left, and the watch
// starts again with the next group. explained: the caption says why, until the run goes on.
void RunControl::Pause(const HotkeyCaption& caption, bool explained) {
  state_.PlayAll = false;
  DropChain();
  watch_.End();
  pauseExplained_ = explained;
  host_.ShowHotkey1Text(caption);
  host_.RepaintNow();
}

// A group stopped by hotkey 1 pauses the run as the press would between groups; one that the
// user took over from, or that another program's window took the front from, says so until the
// run goes on or ends.
void RunControl::PauseAfterStop(StopCause cause) {
  const std::string& key = state_.HotKeyNameAll;
  if (cause == StopCause::kHotkey)
    Pause(StartCaption(key), false);
  else if (cause == StopCause::kFront)
    Pause(PausedByFrontCaption(key), true);
  else
    Pause(PausedByUserCaption(cause == StopCause::kMouse, key), true);
}

// StcTextCurnt keeps the number of the last group played.
void RunControl::EndRun() {
  pauseExplained_ = false;
  lastTaken_ = lastPosted_;
  ReleaseHotkeys(state_, hotkeys_);
  host_.ShowHotkey1Text(StartCaption(state_.HotKeyNameAll));
  host_.ShowHotkey1Armed(false);
  host_.ShowHotkey2Armed(false);
  state_.PlayAll = false;
}

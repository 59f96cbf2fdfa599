#include "playback/run_control.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "playback/foreground_check.h"
#include "playback/hotkey_labels.h"
#include "playback/key_synthesis.h"

void ReleaseHotkeys(RunState& state, HotkeyPort& hotkeys) {
  hotkeys.Unregister(state.HotKeyIdAll);
  hotkeys.Unregister(state.HotKeyIdOne);
  state.HotkeysRegistered = false;
}

// A press that was queued before its hotkey was released (the run ended, or a new group was
// compiled) belongs to no run any more. Hotkey 1 that pauses also takes back the request of
// the chain still queued: no group plays after the press. Either way the watch starts afresh
// with the next group: what it saw of this press is used up here.
void RunControl::WMHotKey(int32_t vk) {
  if (!state_.HotkeysRegistered) return;
  if (vk == state_.HotKeyVkAll) {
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
  if (vk == state_.HotKeyVkOne) {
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
    try {
      // "One more request is above the total" is asked before counting it, and the count
      // stops at the largest value: a run of the largest total still ends.
      if (state_.CurrentTimes >= state_.TotalTimes) {
        if (state_.CurrentTimes < std::numeric_limits<int32_t>::max()) ++state_.CurrentTimes;
        EndRun();
      } else {
        PlayNextGroup();
      }
    } catch (...) {
      watch_.End();
      throw;
    }
    if (state_.PlayAll) Post(true);
  }
  if (posted_.empty()) watch_.End();
}

void RunControl::Post(bool chained) {
  if (++lastRequest_ == 0) lastRequest_ = 1;
  posted_.push_back({lastRequest_, state_.RunNumber, chained});
  host_.PostPlayGroup(lastRequest_);
}

// True when number is a request posted for the current run, which is armed; the request is
// handled either way.
bool RunControl::TakeRequest(uint32_t number) {
  const auto it = std::find_if(posted_.begin(), posted_.end(),
                               [number](const Request& r) { return r.number == number; });
  if (it == posted_.end()) return false;
  const bool current = it->run == state_.RunNumber;
  posted_.erase(it);
  return current && state_.HotkeysRegistered;
}

void RunControl::DropChain() {
  std::erase_if(posted_, [](const Request& r) { return r.chained; });
}

// A group that would be typed into the program's own window, or that the window in front
// would not receive, is not played and not counted; the run pauses there with its hotkeys
// armed, so hotkey 1 or 2 goes on once the user has put the target in front. So does a group
// whose stop came in the gap before it: the press meant the run, not the next group.
void RunControl::PlayNextGroup() {
  if (rights_.OwnWindowInFront()) {
    Pause(OwnWindowCaption(state_.HotKeyNameAll));
    return;
  }
  if (!KeystrokesReachForeground(rights_.Foreground(), rights_.Own())) {
    if (state_.PlayAll) {
      state_.PlayAll = false;
      DropChain();
      host_.ShowHotkey1Text(StartCaption(state_.HotKeyNameAll));
    }
    throw std::runtime_error(kHigherRightsText);
  }
  const auto key = [this](int32_t vk) {
    return state_.HotkeysRegistered ? static_cast<uint8_t>(vk) : uint8_t{0};
  };
  const StopCause before = watch_.Begin(key(state_.HotKeyVkAll), key(state_.HotKeyVkOne));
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
// one inside it.
StopCause RunControl::PlayWatched() {
  const StopCause cause = PlayGroup(output_, state_.KeyInfos, watch_, state_.ScanCodes);
  return cause != StopCause::kNone ? cause : watch_.FinalCause();
}

// The run pauses with its hotkeys armed: no next request, none of the chain left, and the watch
// starts again with the next group.
void RunControl::Pause(const std::string& caption) {
  state_.PlayAll = false;
  DropChain();
  watch_.End();
  pauseExplained_ = caption != StartCaption(state_.HotKeyNameAll);
  host_.ShowHotkey1Text(caption);
  host_.RepaintNow();
}

// A group stopped by hotkey 1 pauses the run as the press would between groups; one that the
// user took over from says so until the run goes on or ends.
void RunControl::PauseAfterStop(StopCause cause) {
  const std::string& key = state_.HotKeyNameAll;
  Pause(cause == StopCause::kHotkey ? StartCaption(key)
                                    : PausedByUserCaption(cause == StopCause::kMouse, key));
}

// StcTextCurnt keeps the number of the last group played.
void RunControl::EndRun() {
  pauseExplained_ = false;
  posted_.clear();
  ReleaseHotkeys(state_, hotkeys_);
  host_.ShowHotkey1Text(StartCaption(state_.HotKeyNameAll));
  host_.ShowHotkey1Armed(false);
  host_.ShowHotkey2Armed(false);
  state_.PlayAll = false;
}

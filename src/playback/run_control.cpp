#include "playback/run_control.h"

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
// compiled) belongs to no run any more.
void RunControl::WMHotKey(int32_t vk) {
  if (!state_.HotkeysRegistered) return;
  if (vk == state_.HotKeyVkAll) {
    pausedByUser_ = false;
    state_.PlayAll = !state_.PlayAll;
    if (state_.PlayAll) {
      host_.ShowHotkey1Text(PauseCaption(state_.HotKeyNameAll));
      host_.PostPlayGroup(state_.RunNumber);
    } else {
      host_.ShowHotkey1Text(StartCaption(state_.HotKeyNameAll));
    }
  }
  if (vk == state_.HotKeyVkOne) {
    state_.PlayAll = false;
    // The run goes on: a caption that said it was paused by the user no longer holds.
    if (pausedByUser_) host_.ShowHotkey1Text(StartCaption(state_.HotKeyNameAll));
    host_.PostPlayGroup(state_.RunNumber);
    pausedByUser_ = false;
  }
  host_.RepaintNow();
}

void RunControl::WMPlayGroup(uint32_t run) {
  if (run != 0 && run != state_.RunNumber) return;
  // "One more request is above the total" is asked before counting it, and the count stops
  // at the largest value: a run of the largest total still ends, and requests that keep
  // arriving after the end never overflow the count.
  if (state_.CurrentTimes >= state_.TotalTimes) {
    if (state_.CurrentTimes < std::numeric_limits<int32_t>::max()) ++state_.CurrentTimes;
    EndRun();
  } else {
    PlayNextGroup();
  }
  if (state_.PlayAll) host_.PostPlayGroup(state_.RunNumber);
}

// A group that the window in front would not receive is not played and not counted; the run
// pauses there with its hotkeys armed, so hotkey 1 goes on once that window is gone.
void RunControl::PlayNextGroup() {
  if (!KeystrokesReachForeground(rights_.Foreground(), rights_.Own())) {
    if (state_.PlayAll) {
      state_.PlayAll = false;
      host_.ShowHotkey1Text(StartCaption(state_.HotKeyNameAll));
    }
    throw std::runtime_error(kHigherRightsText);
  }
  ++state_.CurrentTimes;
  const StopCause cause = PlayWatched();
  host_.ShowPlayed(std::to_string(state_.CurrentTimes));
  if (cause != StopCause::kNone) PauseAfterStop(cause);
}

// The watch ends with the group, also when the clipboard's error ends it.
StopCause RunControl::PlayWatched() {
  struct WatchScope {
    PlaybackWatch& watch;
    ~WatchScope() { watch.End(); }
  };
  const auto key = [this](int32_t vk) {
    return state_.HotkeysRegistered ? static_cast<uint8_t>(vk) : uint8_t{0};
  };
  watch_.Begin(key(state_.HotKeyVkAll), key(state_.HotKeyVkOne));
  const WatchScope scope{watch_};
  return PlayGroup(output_, state_.KeyInfos, watch_, state_.ScanCodes);
}

// A group stopped by hotkey 1 pauses the run as the press would between groups; one that the
// user took over from says so until the run goes on or ends. The group counts as played.
void RunControl::PauseAfterStop(StopCause cause) {
  state_.PlayAll = false;
  const std::string key = state_.HotKeyNameAll;
  pausedByUser_ = cause != StopCause::kHotkey;
  host_.ShowHotkey1Text(pausedByUser_ ? PausedByUserCaption(cause == StopCause::kMouse, key)
                                      : StartCaption(key));
  host_.RepaintNow();
}

// StcTextCurnt keeps the number of the last group played.
void RunControl::EndRun() {
  pausedByUser_ = false;
  ReleaseHotkeys(state_, hotkeys_);
  host_.ShowHotkey1Text(StartCaption(state_.HotKeyNameAll));
  host_.ShowHotkey1Armed(false);
  host_.ShowHotkey2Armed(false);
  state_.PlayAll = false;
}

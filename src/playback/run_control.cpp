#include "playback/run_control.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "playback/foreground_check.h"
#include "playback/hotkey_labels.h"
#include "playback/key_synthesis.h"

void RunControl::WMHotKey(int32_t vk) {
  if (vk == state_.HotKeyVkAll) {
    state_.PlayAll = !state_.PlayAll;
    if (state_.PlayAll) {
      host_.SetHotKeyAllCaption(PauseCaption(host_.ComboBoxAllText()));
      host_.PostPlayGroup();
    } else {
      host_.SetHotKeyAllCaption(StartCaption(host_.ComboBoxAllText()));
    }
  }
  if (vk == state_.HotKeyVkOne) {
    state_.PlayAll = false;
    host_.PostPlayGroup();
  }
  host_.RepaintNow();
}

void RunControl::WMPlayGroup() {
  // "One more request is above the total" is asked before counting it, and the count stops
  // at the largest value: a run of the largest total still ends, and requests that keep
  // arriving after the end never overflow the count.
  const bool ended = state_.CurrentTimes >= state_.TotalTimes;
  if (state_.CurrentTimes < std::numeric_limits<int32_t>::max()) ++state_.CurrentTimes;
  if (ended) {
    EndRun();
  } else {
    if (!KeystrokesReachForeground(rights_.Foreground(), rights_.Own()))
      throw std::runtime_error(kHigherRightsText);
    PlayGroup(output_, state_.KeyInfos);
    host_.SetCurrentText(std::to_string(state_.CurrentTimes));
  }
  if (state_.PlayAll) host_.PostPlayGroup();
}

// StcTextCurnt keeps the number of the last group played.
void RunControl::EndRun() {
  hotkeys_.Unregister(state_.HotKeyIdAll);
  hotkeys_.Unregister(state_.HotKeyIdOne);
  host_.SetHotKeyAllCaption(StartCaption(host_.ComboBoxAllText()));
  host_.SetHotKeyAllEnabled(false);
  host_.SetHotKeyOneEnabled(false);
  state_.PlayAll = false;
}

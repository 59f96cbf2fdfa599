// The compiled step table and the run state that compiling, the Set Hotkey dialog, the
// recorder and run control share. One RunState exists for the program; every user holds a reference
// to it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "group/playback_options.h"
#include "group/step_kind.h"
#include "group/text_mode.h"
#include "platform/hotkey_port.h"
#include "playback/step_text.h"

// One compiled step, played as its Kind says: a key step presses KeyValue (0: no key, the
// step only pauses), a text step pastes or types Text as its Mode says, a variable step types
// VarValue. KeyName is the upper-cased key-name cell that the kind was read from. Hold is how
// long the step's keys stay down (0: down and up at once).
struct TKeyInfo {
  StepText KeyName;
  uint8_t KeyValue = 0;
  StepKind Kind = StepKind::kKey;
  StepText Text;
  int64_t VarValue = 0;
  int32_t VarStep = 0;
  bool ShiftKey = false;
  bool CtrlKey = false;
  bool AltKey = false;
  TextMode Mode = TextMode::kPaste;
  int32_t Time = 0;
  int32_t Hold = 0;
};

// Element i comes from grid column i; element 0 (the title column) is never played.
using TKeyInfos = std::vector<TKeyInfo>;

struct RunState {
  TKeyInfos KeyInfos;
  bool ScanCodes = false;  // the group's keys go out as scan codes
  int32_t TotalTimes = 0;  // groups one run plays, unless Playback repeats until stopped
  // Group requests handled in this run, the ending one included: 64 bits, so that a run that
  // repeats until stopped never counts round into the negative.
  int64_t CurrentTimes = 0;
  // The group's speed, variation, repeat until stopped and stop when another program comes to
  // the front, as compiled with its steps.
  PlaybackOptions Playback;
  bool PlayAll = false;     // continuous playback: each handled request posts the next
  int32_t HotKeyIdAll = 0;  // 1 once the Set Hotkey dialog got past its same-key check
  int32_t HotKeyIdOne = 0;  // 2 likewise
  int32_t HotKeyVkAll = 0;  // virtual-key code of hotkey 1
  int32_t HotKeyVkOne = 0;  // virtual-key code of hotkey 2
  // The modifiers held with each (MOD_* of platform/win_constants.h); 0: a bare key.
  uint8_t HotKeyModifiersAll = 0;
  uint8_t HotKeyModifiersOne = 0;
  // The names of the two hotkeys as the Set Hotkey dialog picks them ("F11", "Ctrl+Alt+P"),
  // which the main window's labels show. The dialog writes them when it is made, when a pick
  // changes and when it closes, so after a Cancel the name of hotkey 1 is the one picked,
  // which may differ from the registered key; until the dialog exists, the defaults.
  std::string HotKeyNameAll = "F11";
  std::string HotKeyNameOne = "F12";
  // Both hotkeys are registered for the main window: set by the Set Hotkey dialog's OK, cleared
  // whenever they are released (a run's end, a new group, a refused registration).
  bool HotkeysRegistered = false;
  // Which run the group requests belong to. Each compile starts the next run, so a request
  // posted for an earlier group never plays the new one. Never 0: a request that names no run
  // (posted from outside) belongs to the current one.
  uint32_t RunNumber = 1;
};

// The two hotkeys as the run state holds them.
inline Hotkey Hotkey1Of(const RunState& state) {
  return {static_cast<uint8_t>(state.HotKeyVkAll), state.HotKeyModifiersAll};
}
inline Hotkey Hotkey2Of(const RunState& state) {
  return {static_cast<uint8_t>(state.HotKeyVkOne), state.HotKeyModifiersOne};
}

// Whether hotkey is one of the two registered hotkeys, which the system takes before any
// window sees it.
inline bool IsRegisteredHotkey(const RunState& state, Hotkey hotkey) {
  return state.HotkeysRegistered && (hotkey == Hotkey1Of(state) || hotkey == Hotkey2Of(state));
}

// A new group is the whole step table and the total of a new run: nothing is counted or
// playing yet, and requests of the earlier run are left to fall through.
inline void BeginRun(RunState& state, TKeyInfos keyInfos, int32_t totalTimes,
                     bool scanCodes = false) {
  state.KeyInfos = std::move(keyInfos);
  state.ScanCodes = scanCodes;
  state.TotalTimes = totalTimes;
  state.CurrentTimes = 0;
  state.PlayAll = false;
  if (++state.RunNumber == 0) state.RunNumber = 1;
}

// The compiled step table and the run state that compiling, the Set Hotkey dialog and run
// control share. One RunState exists for the program; every user holds a reference to it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One compiled step. KeyName "[TEXT]" makes a text step, "[VARIABLE]" a variable step, any
// other name a key step whose key is KeyValue (0: no key, the step only pauses).
struct TKeyInfo {
  std::string KeyName;
  uint8_t KeyValue = 0;
  std::string Text;
  int64_t VarValue = 0;
  int32_t VarStep = 0;
  bool ShiftKey = false;
  bool CtrlKey = false;
  bool AltKey = false;
  int32_t Time = 0;
};

// Element i comes from grid column i; element 0 (the title column) is never played.
using TKeyInfos = std::vector<TKeyInfo>;

inline constexpr char kTextStepName[] = "[TEXT]";
inline constexpr char kVariableStepName[] = "[VARIABLE]";

struct RunState {
  TKeyInfos KeyInfos;
  int32_t TotalTimes = 0;    // groups one run plays
  int32_t CurrentTimes = 0;  // group requests handled in this run, the ending one included
  bool PlayAll = false;      // continuous playback: each handled request posts the next
  int32_t HotKeyIdAll = 0;   // 1 once the Set Hotkey dialog got past its same-key check
  int32_t HotKeyIdOne = 0;   // 2 likewise
  int32_t HotKeyVkAll = 0;   // virtual-key code of hotkey 1
  int32_t HotKeyVkOne = 0;   // virtual-key code of hotkey 2
  // Both hotkeys are registered for the main window: set by the Set Hotkey dialog's OK, cleared
  // whenever they are released (a run's end, a new group, a refused registration).
  bool HotkeysRegistered = false;
  // Which run the group requests belong to. Each compile starts the next run, so a request
  // posted for an earlier group never plays the new one. Never 0: a request that names no run
  // (posted from outside) belongs to the current one.
  uint32_t RunNumber = 1;
};

// A new group is the whole step table and the total of a new run: nothing is counted or
// playing yet, and requests of the earlier run are left to fall through.
inline void BeginRun(RunState& state, TKeyInfos keyInfos, int32_t totalTimes) {
  state.KeyInfos = std::move(keyInfos);
  state.TotalTimes = totalTimes;
  state.CurrentTimes = 0;
  state.PlayAll = false;
  if (++state.RunNumber == 0) state.RunNumber = 1;
}

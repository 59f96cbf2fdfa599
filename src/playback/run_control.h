// Run control: the main window's handlers of WM_HOTKEY and WM_PLAYGROUP. A hotkey press
// never plays anything itself; it posts a group request, except that hotkey 1 pressed while a
// group plays stops that group (the watch sees it) and is used up by that. Each request counts in
// CurrentTimes and plays at most one group, and while PlayAll is set it posts the next, so
// the message loop runs between groups and hotkey presses take effect there. The request
// that finds CurrentTimes above TotalTimes ends the run and releases both hotkeys. Each
// request names the run it was posted for; one left from an earlier run is dropped.
#pragma once

#include <cstdint>

#include "platform/foreground_rights.h"
#include "platform/hotkey_port.h"
#include "platform/keyboard_output.h"
#include "playback/playback_watch.h"
#include "playback/run_host.h"
#include "playback/run_state.h"

// Releases both hotkeys of the main window; they are no longer registered.
void ReleaseHotkeys(RunState& state, HotkeyPort& hotkeys);

class RunControl {
 public:
  RunControl(RunState& state, KeyboardOutput& output, HotkeyPort& hotkeys, RunHost& host,
             ForegroundRights& rights, PlaybackWatch& watch)
      : state_(state),
        output_(output),
        hotkeys_(hotkeys),
        host_(host),
        rights_(rights),
        watch_(watch) {}

  // vk is the high word of WM_HOTKEY's lParam. Hotkey 1 toggles continuous playback,
  // hotkey 2 stops it and requests one group; the main window is repainted in any case. While
  // the hotkeys are not registered a press does nothing.
  void WMHotKey(int32_t vk);

  // Handles one group request of run number run (0: the current run); a request of another
  // run does nothing. Throws the clipboard's error out of PlayGroup as it is: the count text
  // is then not updated and no next request is posted, while CurrentTimes keeps its increment
  // and PlayAll its value. Before a group that the window in front would not receive (it runs
  // with higher rights) throws kHigherRightsText without playing or counting it, and pauses
  // continuous playback. The window's dispatch boundary shows the error. A group that hotkey 1
  // or the user's own input stops before its end still counts, and pauses the run.
  void WMPlayGroup(uint32_t run);

 private:
  void PlayNextGroup();
  StopCause PlayWatched();
  void PauseAfterStop(StopCause cause);
  void EndRun();

  RunState& state_;
  KeyboardOutput& output_;
  HotkeyPort& hotkeys_;
  RunHost& host_;
  ForegroundRights& rights_;
  PlaybackWatch& watch_;
  // LblHotKeyAll says that the user's input paused the run.
  bool pausedByUser_ = false;
};

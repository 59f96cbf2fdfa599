// Run control: the main window's handlers of WM_HOTKEY and WM_PLAYGROUP. A hotkey press
// never plays anything itself; it posts a group request, except that hotkey 1 pressed while a
// group plays, or in the gap before the next group of the run, pauses the run there (the
// watch sees it) and is used up by that. Each request counts in CurrentTimes and plays at most
// one group, and while PlayAll is set it posts the next, so the message loop runs between
// groups and hotkey presses take effect there. The request that finds CurrentTimes above
// TotalTimes ends the run and releases both hotkeys. Only the requests run control posted
// for the current run, while its hotkeys are armed, play: anything else that arrives as
// WM_PLAYGROUP (another program's message of the same number, a request of an earlier run, one
// of a chain that hotkey 1 paused) is dropped.
#pragma once

#include <cstdint>
#include <string>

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

  // vk is the high word of WM_HOTKEY's lParam, modifiers its low word: together they tell
  // the two hotkeys apart. Hotkey 1 toggles continuous playback, hotkey 2 stops it and
  // requests one group; the main window is repainted in any case. While the hotkeys are not
  // registered a press does nothing.
  void WMHotKey(int32_t vk, uint32_t modifiers = 0);

  // Handles the group request numbered request; one that run control did not post for the
  // current run, or that arrives while the hotkeys are not armed, does nothing. Throws the
  // clipboard's error out of PlayGroup as it is: the count text is then not updated and no
  // next request is posted, while CurrentTimes keeps its increment and PlayAll its value.
  // Before a group that the window in front would not receive (it runs with higher rights)
  // throws kHigherRightsText without playing or counting it, and pauses continuous playback;
  // so does a group whose watch cannot start, with the watch's error.
  // The window's dispatch boundary shows the error. A group requested while one of the
  // program's own windows is in front is not played or counted either, and the run pauses with
  // the hotkey 1 line saying why. A group that hotkey 1 or the user's own input stops before
  // its end still counts, and pauses the run; one whose stop came before its first key is not
  // played or counted. The modifier keys down when a group starts are released for it, and
  // those that the user still holds go down again after it (playback/modifier_release.h).
  void WMPlayGroup(uint32_t request);

 private:
  void Post(bool link);
  bool TakeRequest(uint32_t request);
  bool RequestDue() const;
  void FollowRun();
  void DropChain();
  void StopChain();
  void PlayNextGroup();
  StopCause PlayWatched();
  void Pause(const HotkeyCaption& caption, bool explained);
  void PauseAfterStop(StopCause cause);
  void EndRun();

  RunState& state_;
  KeyboardOutput& output_;
  HotkeyPort& hotkeys_;
  RunHost& host_;
  ForegroundRights& rights_;
  PlaybackWatch& watch_;
  // Requests are numbered in the order they are posted, which is the order in which the queue
  // hands them back: one is due while its number is above the last one taken, and a link of
  // continuous playback (posted by hotkey 1 or by the group before, marked in the number's top
  // bit) also while it is above the chain's last cut, where hotkey 1's pause took the links
  // back. The numbers of the last link and the last request of hotkey 2 posted tell whether
  // any request is due. run_ is the run that the numbers after lastTaken_ belong to.
  uint32_t lastPosted_ = 0;
  uint32_t lastTaken_ = 0;
  uint32_t lastLink_ = 0;
  uint32_t lastSingle_ = 0;
  uint32_t chainCut_ = 0;
  uint32_t run_ = 0;
  // LblHotKeyAll says why the run paused (the user's input, the program's own window).
  bool pauseExplained_ = false;
};

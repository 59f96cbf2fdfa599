// The watch of a playing run on the real system. The user's keys and mouse buttons come as
// raw input to a message-only window on a thread of its own, registered from a group's start
// until End, so also in the gaps between the groups of a run: raw input is posted after the
// event has gone its way, so nothing on the desktop waits for the watch, and the watch's
// thread answers at once while the GUI thread plays. Its event carries the extra information
// that the injector gave it, by which the program's own keys are told from the user's and
// from other programs'. Begin waits while the watch's thread takes the raw input still queued
// and, at a run's first group, notes the keys held and starts taking raw input, so that the
// group's first key is watched; FinalCause waits likewise for what came in the group's last
// moments. A press of hotkey 1, once its raw input has shown it, is found as its WM_HOTKEY in
// the hotkey window's queue, which the GUI thread owns: it is taken out, so the press is used
// up by stopping the group, and the other hotkey presses found with it are put back in their
// order.
//
// The modifier keys that the user holds (HeldModifiers) come from the same raw input: the
// system's key state counts the program's own releases and presses as well, and no call tells
// the keyboard itself. The account starts from the system's state when the watch begins, so a
// key that some program pressed and never released counts as held by the user; one that the
// user presses or releases afterwards is followed from its event, and another program's
// injected key counts as the user's, as it does for a stop.
#pragma once

#include <windows.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/user_error.h"
#include "platform/win32_clock.h"
#include "platform/win32_message_window.h"
#include "platform/win32_thread.h"
#include "playback/playback_watch.h"
#include "playback/takeover.h"

// Where a block that GetRawInputBuffer wrote keeps its keyboard or mouse data; null for a block
// of another kind, or too short for its data.
const void* RawInputBlockData(const RAWINPUTHEADER& header);

// How the watch registers its devices: the system's call, or a test's that fails.
using RawInputRegistration = BOOL(WINAPI*)(PCRAWINPUTDEVICE, UINT, UINT);

class Win32PlaybackWatch : public PlaybackWatch, private MessageWindowOwner {
 public:
  // hotkeyWindow is the window of this thread for which the hotkeys are registered.
  explicit Win32PlaybackWatch(HWND hotkeyWindow,
                              RawInputRegistration registration = &RegisterRawInputDevices)
      : hotkeyWindow_(hotkeyWindow), registration_(registration) {}
  ~Win32PlaybackWatch() override;
  Win32PlaybackWatch(const Win32PlaybackWatch&) = delete;
  Win32PlaybackWatch& operator=(const Win32PlaybackWatch&) = delete;

  // Throws UserError, with the reason for the user, when the watch cannot start: no
  // thread, no window or no raw input of the keyboard and the mouse.
  StopCause Begin(Hotkey hotkey1, Hotkey hotkey2) override;
  StopCause Cause() override;
  StopCause FinalCause() override;
  ModifierKeys HeldModifiers() override;
  ModifierKeys RepeatedModifiers() override { return repeatedModifiers_.exchange(0); }
  // The front is FrontWatch's business: this watch has none.
  void StepBegins(bool) override {}
  void End() override;

 private:
  LRESULT WindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  [[noreturn]] void Fail(const std::string& text);
  void MakeWindow();
  void Run();
  void Start();
  void TakeRawInputBuffer();
  void Take(const WatchedInput& input);
  // The system's error when the raw input could not be registered, else 0.
  DWORD StartWatching(uint32_t span, Hotkey hotkey1, Hotkey hotkey2, bool goesOn);
  void RestAnsweringSent(uint64_t micros);
  StopCause LookOnce();
  StopCause LookedCause();
  bool HotkeyOneTaken();

  HWND hotkeyWindow_;
  RawInputRegistration registration_;
  // The hotkeys as Begin was given them (the GUI thread's); vk 0: none registered.
  Hotkey hotkey1_;
  Hotkey hotkey2_;
  // Whether the watch goes on from a group's Begin to End (the GUI thread's).
  bool watching_ = false;
  // The number of the span from a first Begin to its End that the GUI thread last started,
  // and of the one that the watch's thread watches.
  uint32_t span_ = 0;
  uint32_t watchedSpan_ = 0;
  Win32Clock clock_;
  // Set by the watch's thread when the raw input shows hotkey 1 pressed; Cause then looks.
  std::atomic<bool> hotkeyPressed_{false};
  // Set by the watch's thread while a modifier of a hotkey waits for the key after it, and with
  // the released modifiers that their auto-repeat pressed again.
  std::atomic<bool> modifierWaits_{false};
  std::atomic<ModifierKeys> repeatedModifiers_{0};
  // The GUI thread's: until when, and when next, Cause looks at the hotkey window's queue; 0:
  // no press to look for.
  uint64_t lookUntil_ = 0;
  uint64_t nextLook_ = 0;
  std::atomic<StopCause> cause_{StopCause::kNone};
  Takeover takeover_;  // the watch's thread's
  // The watch thread's window, made and destroyed there, and its handle for the GUI thread;
  // why it could not be made, for Begin.
  std::optional<Win32MessageWindow> window_;
  std::atomic<HWND> watchWindow_{nullptr};
  std::string startError_;
  std::vector<uint64_t> buffer_ = std::vector<uint64_t>(8192);  // the watch thread's, 8-aligned
  std::unique_ptr<Win32Thread> thread_;                         // made by the first Begin
};

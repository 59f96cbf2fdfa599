// The main window FmMain: a small borderless panel that stays above other windows. It shows
// the repeat total and the groups requested so far, which keys are the two hotkeys and
// whether they are armed, and carries New Keystroke, Open Keystroke, About, Help and the
// minimise and close hot spots. It holds the program's run state; the hotkeys are registered
// for its window, which handles their WM_HOTKEY and its own group requests, WM_PLAYGROUP,
// through run control. Where New Keystroke, Open Keystroke and About lead is the program's
// flows' business (app/program_flows.h); this window knows no other form.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>

#include "platform/win32_clock.h"
#include "platform/win32_foreground_rights.h"
#include "platform/win32_front_window.h"
#include "platform/win32_hotkey_port.h"
#include "platform/win32_keyboard_output.h"
#include "playback/front_watch.h"
#include "playback/run_control.h"
#include "playback/run_host.h"
#include "playback/run_state.h"
#include "playback/step_timing.h"
#include "playback/win32_playback_watch.h"
#include "ui/bevel.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/speed_button.h"
#include "ui/static_text.h"

// The main window's private message: one group request of run control.
inline constexpr UINT WM_PLAYGROUP = WM_USER + 1;
// The main window's private message: the next handed file is due (HandFile).
inline constexpr UINT WM_HANDEDFILE = WM_USER + 2;

// The main window's class, by which a second start finds the first instance's window; the
// window answers the registered instance query (platform/first_instance.h) with its level.
inline constexpr char kMainWindowClass[] = "TFmMain";

class TFmMain : public ui::Form, public RunHost {
 public:
  static constexpr int kClientWidth = 261;
  static constexpr int kClientHeight = 186;

  // exeDir is the program's folder with its trailing backslash, where Help.chm lies. The run
  // state must outlive the window.
  TFmMain(RunState& runState, std::string exeDir);

  RunState& State() { return runState_; }
  // The hotkeys of this window, which the Set Hotkey dialog registers.
  HotkeyPort& Hotkeys() { return hotkeyPort_; }

  // Releases both hotkeys and greys their labels before the Set Hotkey dialog offers new
  // keys for a group just compiled, which plays nothing until they are armed again.
  void DisarmHotkeys();

  // What compiling, run control and the Set Hotkey dialog write on the window. A hotkey line
  // shows the first form of its caption that stays on the window.
  void ShowHotkey1Text(const HotkeyCaption& caption) override;
  void ShowHotkey2Text(const HotkeyCaption& caption) override;
  void ShowHotkey1Armed(bool enabled) override { LblHotKeyAll.SetEnabled(enabled); }
  void ShowHotkey2Armed(bool enabled) override { LblHotKeyOne.SetEnabled(enabled); }
  void ShowTotal(const std::string& text) override { StcTextTotal.SetCaption(text); }
  void ShowPlayed(const std::string& text) override { StcTextCurnt.SetCaption(text); }

  // What run control needs besides.
  void PostPlayGroup(uint32_t request) override;
  void RepaintNow() override { Repaint(); }

  // WM_HOTKEY, whose lParam carries the key in its high word and its modifiers in the low
  // one, and WM_PLAYGROUP, whose wParam carries the number run control gave the request.
  void WMHotKey(LPARAM lParam);
  void WMPlayGroup(WPARAM wParam);

  // A keystroke file handed to the program from outside its windows: the command line, or a
  // second start (WM_COPYDATA, platform/hand_over.h); an empty path asks only for the
  // program to come to the front. The path is queued and OnFileHanded gets it from the
  // message loop, after what is queued before it: the window is shown by then, and the
  // sender of WM_COPYDATA is not kept waiting while dialogs show.
  void HandFile(const std::string& path);
  std::function<void(const std::string& path)> OnFileHanded;
  // WM_COPYDATA: true when it was a hand-over, which is then queued; anything else in it is
  // refused.
  bool WMCopyData(const COPYDATASTRUCT* data);

  void FormShow();
  void FormDestroy();
  void ImgBackMouseDown(ui::MouseButton button);
  void LblMinClick();
  void LblExitClick();
  void LblAboutMouseEnter(ui::Label& sender);
  void LblAboutMouseLeave(ui::Label& sender);
  void LblHelpClick();

  // Declared in the order they lie on each other: the picture at the bottom.
  ui::Panel Panel1;
  ui::Image ImgBack;
  ui::Label LblMin;
  ui::Label LblExit;
  ui::Panel PnlNew;
  ui::SpeedButton SBtnNew;
  ui::Panel PnlOpen;
  ui::SpeedButton SBtnOpen;
  ui::Label Label7;
  ui::StaticText StcTextTotal;
  ui::Label Label8;
  ui::StaticText StcTextCurnt;
  ui::Label LblHotKeyAll;
  ui::Label LblHotKeyOne;
  ui::Bevel Bevel1;
  ui::Label LblAbout;
  ui::Label LblHelp;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The hotkey lines are fitted again at the new scale.
  void DpiChanged() override;

 private:
  // Lays the form out and then makes its window, with every control's as laid out: the
  // hotkeys and the watch are given the window as they are made, before the constructor's
  // body runs.
  HWND LaidOutWindow();
  void Layout();
  void AddKeys();
  void SetLink(ui::Label& label, int left, int top, const char* caption);
  void FitCaption(ui::Label& label, const HotkeyCaption& caption);

  RunState& runState_;
  const std::string exeDir_;
  // The clipboard's owner for text steps, and the hotkeys' window: this window.
  Win32KeyboardOutput keyboardOutput_;
  Win32HotkeyPort hotkeyPort_;
  Win32ForegroundRights foregroundRights_;
  // Stops a playing group when hotkey 1 is pressed or the user takes over, and, while the
  // group asks for it, when another program's window comes to the front.
  Win32PlaybackWatch playbackWatch_;
  Win32Clock clock_;
  Win32FrontWindow frontWindow_;
  FrontWatch frontWatch_;
  // The pauses and holds at the group's speed and variation.
  TimedKeyboardOutput timedOutput_;
  RunControl runControl_;
  std::deque<std::string> handedFiles_;
  // The captions of the two hotkey lines, in all their forms.
  HotkeyCaption hotkey1Caption_{""};
  HotkeyCaption hotkey2Caption_{""};
};

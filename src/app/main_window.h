// The main window FmMain: a small borderless panel that stays above other windows. It shows
// the repeat total and the groups requested so far, which keys are the two hotkeys and
// whether they are armed, and carries New Keystroke, Open Keystroke, About, Help and the
// minimise and close hot spots. It holds the program's run state; the hotkeys are registered
// for its window, which handles their WM_HOTKEY and its own group requests, WM_PLAYGROUP,
// through run control. New Keystroke leads through the editor FmKey, Open Keystroke through
// a keystroke file read into the hidden editor, and both to the Set Hotkey dialog FmHotKey.
#pragma once

#include <windows.h>

#include <string>

#include "platform/win32_foreground_rights.h"
#include "platform/win32_hotkey_port.h"
#include "platform/win32_keyboard_output.h"
#include "playback/run_control.h"
#include "playback/run_host.h"
#include "playback/run_state.h"
#include "ui/bevel.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/speed_button.h"
#include "ui/static_text.h"

class TFmAbout;
class TFmHotKey;
class TFmKey;

// The main window's private message: one group request of run control.
inline constexpr UINT WM_PLAYGROUP = WM_USER + 1;

class TFmMain : public ui::Form, public RunHost {
 public:
  static constexpr int kClientWidth = 261;
  static constexpr int kClientHeight = 186;

  // exeDir: the program's folder with its trailing backslash, where Help.chm lies.
  TFmMain(RunState& runState, std::string exeDir);

  RunState& State() { return runState_; }
  // The hotkeys of this window, which the Set Hotkey dialog registers.
  HotkeyPort& Hotkeys() { return hotkeyPort_; }

  // The Set Hotkey dialog, whose ComboBoxAll names hotkey 1 and which both commands show,
  // and the keystroke editor, which both commands use. Both are made after this window and
  // set once they exist; null while they do not.
  void SetHotKeyForm(TFmHotKey* form) { hotKeyForm_ = form; }
  void SetKeyForm(TFmKey* form) { keyForm_ = form; }
  // The About box, which the About link shows; made after this window.
  void SetAboutForm(TFmAbout* form) { aboutForm_ = form; }

  // Whether the editor's Open found a keystroke file: set when a file's signature has
  // matched (the editor's OnKeyFileLoaded); the Open command clears it first and then asks
  // it whether a file was loaded.
  bool KeyFileLoaded = false;

  // What compiling, run control and the Set Hotkey dialog write on the window.
  void SetHotKeyAllCaption(const std::string& caption) override {
    LblHotKeyAll.SetCaption(caption);
  }
  void SetHotKeyOneCaption(const std::string& caption) override {
    LblHotKeyOne.SetCaption(caption);
  }
  void SetHotKeyAllEnabled(bool enabled) override { LblHotKeyAll.SetEnabled(enabled); }
  void SetHotKeyOneEnabled(bool enabled) override { LblHotKeyOne.SetEnabled(enabled); }
  void SetTotalText(const std::string& text) override { StcTextTotal.SetCaption(text); }
  void SetCurrentText(const std::string& text) override { StcTextCurnt.SetCaption(text); }

  // What run control needs besides.
  void PostPlayGroup() override;
  void RepaintNow() override { Repaint(); }
  std::string ComboBoxAllText() override;

  // WM_HOTKEY, whose lParam carries the key in its high word, and WM_PLAYGROUP.
  void WMHotKey(LPARAM lParam);
  void WMPlayGroup();

  void SBtnNewClick();
  void SBtnOpenClick();
  void FormShow();
  void FormDestroy();
  void ImgBackMouseDown(ui::MouseButton button);
  void LblMinClick();
  void LblExitClick();
  void LblAboutClick();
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

 private:
  void Layout();
  void SetLink(ui::Label& label, int left, int top, const char* caption);
  // Greys both hotkey labels before the Set Hotkey dialog offers new keys.
  void DisarmLabels();

  RunState& runState_;
  const std::string exeDir_;
  // The clipboard's owner for text steps, and the hotkeys' window: this window.
  Win32KeyboardOutput keyboardOutput_;
  Win32HotkeyPort hotkeyPort_;
  Win32ForegroundRights foregroundRights_;
  RunControl runControl_;
  TFmHotKey* hotKeyForm_ = nullptr;
  TFmKey* keyForm_ = nullptr;
  TFmAbout* aboutForm_ = nullptr;
};

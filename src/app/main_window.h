// The main window FmMain: a small borderless panel that stays above other windows. It shows
// the repeat total and the groups requested so far, which keys are the two hotkeys and
// whether they are armed, and carries New Keystroke, Open Keystroke, About, Help and the
// minimise and close hot spots. It holds the program's run state; the hotkeys are registered
// for its window.
#pragma once

#include <string>

#include "playback/run_state.h"
#include "ui/bevel.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/speed_button.h"
#include "ui/static_text.h"

class TFmMain : public ui::Form {
 public:
  static constexpr int kClientWidth = 261;
  static constexpr int kClientHeight = 186;

  // exeDir: the program's folder with its trailing backslash, where Help.chm lies.
  TFmMain(RunState& runState, std::string exeDir);

  RunState& State() { return runState_; }

  // What compiling, run control and the Set Hotkey dialog write on the window.
  void SetHotKeyAllCaption(const std::string& caption) { LblHotKeyAll.SetCaption(caption); }
  void SetHotKeyOneCaption(const std::string& caption) { LblHotKeyOne.SetCaption(caption); }
  void SetHotKeyAllEnabled(bool enabled) { LblHotKeyAll.SetEnabled(enabled); }
  void SetHotKeyOneEnabled(bool enabled) { LblHotKeyOne.SetEnabled(enabled); }
  void SetTotalText(const std::string& text) { StcTextTotal.SetCaption(text); }
  void SetCurrentText(const std::string& text) { StcTextCurnt.SetCaption(text); }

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

 private:
  void Layout();
  void SetLink(ui::Label& label, int left, int top, const char* caption);

  RunState& runState_;
  const std::string exeDir_;
};

// The program's typical use across its windows: New Keystroke leads through the editor to the
// Set Hotkey dialog; Open Keystroke reads a keystroke file into the hidden editor, compiles it
// as it is and leads to the same dialog; the About link shows the About box. Made once every
// form exists, it takes over the main window's three commands; the forms must outlive it.
#pragma once

#include "app/about_window.h"
#include "app/main_window.h"
#include "editor/editor_window.h"
#include "hotkeys/hotkey_window.h"

class ProgramFlows {
 public:
  ProgramFlows(TFmMain& main, TFmKey& editor, TFmHotKey& hotKeys, TFmAbout& about);
  ProgramFlows(const ProgramFlows&) = delete;
  ProgramFlows& operator=(const ProgramFlows&) = delete;

  void SBtnNewClick();
  void SBtnOpenClick();
  void LblAboutClick();

 private:
  TFmMain& main_;
  TFmKey& editor_;
  TFmHotKey& hotKeys_;
  TFmAbout& about_;
};

// The main window FmMain and the Set Hotkey dialog FmHotKey of one test, made in this
// process in start-up's order (the dialog's creation names the keys on the main window), and
// the dialog shown modally with the test's steps run inside its loop.
#pragma once

#include <functional>

#include "app/main_window.h"
#include "hotkeys/hotkey_window.h"
#include "playback/run_state.h"
#include "ui/application.h"

namespace wt {

// The test program's application object, titled as the program is.
ui::Application& TestApplication();

class ProgramWindows {
 public:
  explicit ProgramWindows(RunState& state);
  // Destroys both as the program's end does: the main window releases the hotkeys.
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  TFmMain& FmMain;
  TFmHotKey& FmHotKey;

  // Shows FmHotKey modally and runs steps inside its loop, once it is shown; returns the
  // modal result. Should the steps leave it open, it is closed as its title bar would.
  int ShowHotKeyDialog(const std::function<void()>& steps);
};

}  // namespace wt

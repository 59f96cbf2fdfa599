// The program's forms of one test, made in this process as start-up makes them, the main
// window shown, and the Set Hotkey dialog shown modally with the test's steps run inside its
// loop.
#pragma once

#include <functional>

#include "app/program_forms.h"
#include "playback/run_state.h"
#include "ui/application.h"

namespace wt {

// The test program's application object, titled as the program is.
ui::Application& TestApplication();

class ProgramWindows {
 public:
  explicit ProgramWindows(RunState& state);
  // Destroys the forms as the program's end does: the main window releases the hotkeys.
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  TFmMain& FmMain;
  TFmKey& FmKey;
  TFmHotKey& FmHotKey;
  TFmAbout& FmAbout;
  ProgramFlows& Flows;

  // Shows FmHotKey modally and runs steps inside its loop, once it is shown; returns the
  // modal result. Should the steps leave it open, it is closed as its title bar would.
  int ShowHotKeyDialog(const std::function<void()>& steps);

 private:
  explicit ProgramWindows(ProgramForms forms);

  ProgramForms forms_;
};

}  // namespace wt

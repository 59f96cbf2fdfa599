// The program's forms of one test, made in this process as start-up makes them, the main
// window shown, and the Set Hotkey dialog shown modally with the test's steps run inside its
// loop.
#pragma once

#include <functional>
#include <optional>

#include "app/program_forms.h"
#include "desktop_record.h"
#include "hotkeys/hotkey_choice.h"
#include "playback/run_state.h"
#include "ui/application.h"

namespace wt {

// The test program's application object, titled as the program is.
ui::Application& TestApplication();

class ProgramWindows {
 private:
  // Declared first: the forms are made with the desktop and kept with what joins them.
  DesktopRecord desktop_;
  ProgramForms forms_;

 public:
  explicit ProgramWindows(RunState& state);
  // Destroys the forms as the program's end does: the main window releases the hotkeys.
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  TFmMain& FmMain;
  TFmKey& FmKey;
  TFmText& FmText;
  TFmVar& FmVar;
  TFmPlayback& FmPlayback;
  TFmHotKey& FmHotKey;
  TFmAbout& FmAbout;
  ProgramFlows& Flows;
  // What the windows asked of the desktop.
  DesktopRecord& Desktop = desktop_;

  // Shows FmHotKey modally and runs steps inside its loop, once it is shown; returns the
  // modal result. Should the steps leave it open, it is closed as its title bar would.
  int ShowHotKeyDialog(const std::function<void()>& steps);
  // The same through the dialog's own call: its answer.
  std::optional<HotkeyPicks> AskHotKeys(const std::function<void()>& steps);

 private:
  // Runs show, which shows FmHotKey modally, with steps inside the dialog's loop.
  void RunInHotKeyDialog(const std::function<void()>& show, const std::function<void()>& steps);
};

}  // namespace wt

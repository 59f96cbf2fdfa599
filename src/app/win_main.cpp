// The program's entry point: the timer resolution kept while hidden, the application object, its
// title, the program folder, every window created once and hidden, the message loop, and the
// windows destroyed at the end.
#include <windows.h>

#include <exception>
#include <string>

#include "app/program_forms.h"
#include "platform/win32_timer_resolution.h"
#include "playback/run_state.h"
#include "ui/application.h"
#include "ui/desktop.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  KeepTimerResolutionWhileHidden();
  // The run state and the desktop outlive the windows that hold them.
  RunState runState;
  ui::SystemDesktop desktop;
  try {
    ui::Application application;
    application.SetTitle("Strokewright");
    const std::string ExeDir = ui::Application::ExeFolder();

    const ProgramForms forms = CreateProgramForms(application, runState, desktop, ExeDir);

    const int exitCode = application.Run();
    application.DestroyForms();
    return exitCode;
  } catch (const std::exception& error) {
    ui::Application::ShowException(error.what());
  }
  return 1;
}

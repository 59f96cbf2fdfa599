// The program's entry point: the command line read first (/register and /unregister do their
// work and end; a file is opened once the main window shows), one instance per session and
// integrity level (a second start hands its file to the first of its level and ends), the timer
// resolution kept while hidden, the application object, its title, the program folder, every form
// made once (each makes its windows when first shown), the message loop, and the windows
// destroyed at the end.
#include <windows.h>

#include <exception>
#include <string>

#include "app/program_forms.h"
#include "base/scope_exit.h"
#include "platform/command_line.h"
#include "platform/first_instance.h"
#include "platform/win32_clock.h"
#include "platform/win32_file_type_registration.h"
#include "platform/win32_full_path.h"
#include "platform/win32_single_instance.h"
#include "platform/win32_text.h"
#include "platform/win32_timer_resolution.h"
#include "playback/run_state.h"
#include "ui/application.h"
#include "ui/desktop.h"

namespace {

// How long a second start waits for the first's main window, which a first that has just
// started may not have made yet.
constexpr DWORD kHandOverWaitMs = 10000;

// /register and /unregister: silent with exit code 0 on success; a message box with the
// reason and exit code 1 on failure.
int RegisterCommand(StartRequest::Kind kind) {
  try {
    if (kind == StartRequest::Kind::kRegister)
      RegisterKeystrokeFileType(ui::Application::ExeName());
    else
      UnregisterKeystrokeFileType();
    return 0;
  } catch (const std::exception& error) {
    ui::Application::ShowException(error.what());
  }
  return 1;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const StartRequest request = ParseStartRequest(Utf8(GetCommandLineW()));
  if (request.kind == StartRequest::Kind::kRegister ||
      request.kind == StartRequest::Kind::kUnregister)
    return RegisterCommand(request.kind);

  // Kept until the program ends. A second start whose first ends meanwhile, or does not
  // answer in time, runs on its own rather than do nothing. The path is made absolute here:
  // the first instance has another current folder.
  const IntegrityLevel level = OwnIntegrityLevel();
  SingleInstance instance(InstanceMutexName(level));
  if (!instance.First()) {
    Win32FirstInstanceSearch search(instance, kMainWindowClass);
    Win32Clock clock;
    if (HandToFirstInstance(search, clock, level, FullPath(request.path), kHandOverWaitMs) ==
        SecondStartOutcome::kHandedOver)
      return 0;
  }

  KeepTimerResolutionWhileHidden();
  // The run state and the desktop outlive the windows that hold them.
  RunState runState;
  ui::SystemDesktop desktop;
  try {
    ui::Application application;
    application.SetTitle("Strokewright");
    const std::string ExeDir = ui::Application::ExeFolder();

    const ProgramForms forms = CreateProgramForms(application, runState, desktop, ExeDir);
    // The forms go before the group and the flows that they hold, also when Run throws.
    const ScopeExit formsEnd([&application] { application.DestroyForms(); });
    // Opened from the message loop, once Run has shown the main window.
    if (request.kind == StartRequest::Kind::kOpen) forms.FmMain.HandFile(request.path);

    return application.Run();
  } catch (const std::exception& error) {
    ui::Application::ShowException(error.what());
  }
  return 1;
}

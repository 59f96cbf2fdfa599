// The program's entry point: the application object, its title, the program folder, every
// window created once and hidden, the message loop, and the windows destroyed at the end.
#include <windows.h>

#include <exception>
#include <string>

#include "app/about_window.h"
#include "app/main_window.h"
#include "editor/editor_window.h"
#include "editor/text_window.h"
#include "editor/var_window.h"
#include "hotkeys/hotkey_window.h"
#include "playback/run_state.h"
#include "ui/application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The run state outlives the windows that hold it.
  RunState runState;
  try {
    ui::Application application;
    application.SetTitle("Strokewright");
    const std::string ExeDir = ui::Application::ExeFolder();

    // Created in this order, each hidden; each one's creation handler runs as it is made.
    // The first is the main window: the loop shows it and closing it ends the program.
    TFmMain& FmMain = application.CreateForm<TFmMain>(runState, ExeDir);
    TFmKey& FmKey = application.CreateForm<TFmKey>(runState, FmMain, ExeDir, FmMain.KeyFileLoaded);
    FmMain.SetKeyForm(&FmKey);
    TFmText& FmText = application.CreateForm<TFmText>();
    FmKey.SetTextForm(&FmText);
    TFmVar& FmVar = application.CreateForm<TFmVar>();
    FmKey.SetVarForm(&FmVar);
    TFmAbout& FmAbout = application.CreateForm<TFmAbout>();
    FmMain.SetAboutForm(&FmAbout);
    // The Set Hotkey dialog comes last, after FmMain, since its creation writes the main
    // window's two hotkey labels.
    application.CreateForm<TFmHotKey>(FmMain);

    const int exitCode = application.Run();
    application.DestroyForms();
    return exitCode;
  } catch (const std::exception& error) {
    ui::Application::ShowException(error.what());
  }
  return 1;
}

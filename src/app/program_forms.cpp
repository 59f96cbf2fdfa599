#include "app/program_forms.h"

#include <utility>

ProgramForms CreateProgramForms(ui::Application& application, RunState& runState,
                                ui::Desktop& desktop, const std::string& exeDir) {
  auto group = std::make_unique<GroupDocument>();
  auto files = std::make_unique<KeyFileCommands>(*group, exeDir);
  TFmMain& FmMain = application.CreateForm<TFmMain>(runState, exeDir);

  // The editor's dialogs first, so that it is given them when it is made.
  TFmText& FmText = application.CreateForm<TFmText>();
  TFmVar& FmVar = application.CreateForm<TFmVar>(desktop);
  TFmPlayback& FmPlayback = application.CreateForm<TFmPlayback>();
  TFmKey& FmKey =
      application.CreateForm<TFmKey>(*group, *files, runState, FmMain, FmText, FmVar, FmPlayback);
  TFmAbout& FmAbout = application.CreateForm<TFmAbout>(desktop);

  // Last, since its creation names the keys on the main window's two hotkey labels.
  TFmHotKey& FmHotKey = application.CreateForm<TFmHotKey>(runState, FmMain.Hotkeys(), FmMain);

  auto flows = std::make_unique<ProgramFlows>(*group, *files, FmMain, FmKey, FmHotKey, FmAbout);
  return {std::move(group), std::move(files), FmMain,   FmKey,           FmText, FmVar,
          FmPlayback,       FmAbout,          FmHotKey, std::move(flows)};
}

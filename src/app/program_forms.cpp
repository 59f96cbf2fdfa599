#include "app/program_forms.h"

#include <utility>

ProgramForms CreateProgramForms(ui::Application& application, RunState& runState,
                                ui::Desktop& desktop, const std::string& exeDir) {
  auto hotkeyName = std::make_unique<HotkeyOneName>();
  TFmMain& FmMain = application.CreateForm<TFmMain>(runState, *hotkeyName, exeDir);

  // The editor's dialogs first, so that it is given them when it is made.
  TFmText& FmText = application.CreateForm<TFmText>();
  TFmVar& FmVar = application.CreateForm<TFmVar>(desktop);
  TFmKey& FmKey = application.CreateForm<TFmKey>(runState, FmMain, FmText, FmVar, exeDir);
  TFmAbout& FmAbout = application.CreateForm<TFmAbout>(desktop);

  // Last, since its creation names the keys on the main window's two hotkey labels.
  TFmHotKey& FmHotKey = application.CreateForm<TFmHotKey>(runState, FmMain.Hotkeys(), FmMain);
  hotkeyName->Attach(&FmHotKey.ComboBoxAll);
  FmHotKey.OnDestroy = [name = hotkeyName.get()] { name->Attach(nullptr); };

  auto flows = std::make_unique<ProgramFlows>(FmMain, FmKey, FmHotKey, FmAbout);
  return {FmMain, FmKey, FmText, FmVar, FmAbout, FmHotKey, std::move(hotkeyName), std::move(flows)};
}

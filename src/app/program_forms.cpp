#include "app/program_forms.h"

ProgramForms CreateProgramForms(ui::Application& application, RunState& runState,
                                const std::string& exeDir) {
  TFmMain& FmMain = application.CreateForm<TFmMain>(runState, exeDir);

  TFmKey& FmKey = application.CreateForm<TFmKey>(runState, FmMain, exeDir);
  FmKey.OnKeyFileLoaded = [&FmMain] { FmMain.KeyFileLoaded = true; };
  FmMain.SetKeyForm(&FmKey);

  TFmText& FmText = application.CreateForm<TFmText>();
  FmKey.SetTextForm(&FmText);
  TFmVar& FmVar = application.CreateForm<TFmVar>();
  FmKey.SetVarForm(&FmVar);
  TFmAbout& FmAbout = application.CreateForm<TFmAbout>();
  FmMain.SetAboutForm(&FmAbout);

  // Last, since its creation names the keys on the main window's two hotkey labels.
  TFmHotKey& FmHotKey = application.CreateForm<TFmHotKey>(runState, FmMain.Hotkeys(), FmMain);
  FmMain.SetHotKeyForm(&FmHotKey);
  FmHotKey.OnDestroy = [&FmMain] { FmMain.SetHotKeyForm(nullptr); };

  return {FmMain, FmKey, FmText, FmVar, FmAbout, FmHotKey};
}

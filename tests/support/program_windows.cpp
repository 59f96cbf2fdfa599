#include "program_windows.h"

#include <windows.h>

#include "wine_support.h"

namespace wt {

namespace {

constexpr UINT kRunSteps = WM_APP + 0x3A1;

}  // namespace

ui::Application& TestApplication() {
  static ui::Application* application = [] {
    auto* made = new ui::Application;
    made->SetTitle("Strokewright");
    return made;
  }();
  return *application;
}

ProgramWindows::ProgramWindows(RunState& state)
    : forms_(CreateProgramForms(TestApplication(), state, desktop_, ui::Application::ExeFolder())),
      FmMain(forms_.FmMain),
      FmKey(forms_.FmKey),
      FmText(forms_.FmText),
      FmVar(forms_.FmVar),
      FmPlayback(forms_.FmPlayback),
      FmHotKey(forms_.FmHotKey),
      FmAbout(forms_.FmAbout),
      Flows(*forms_.Flows) {
  FmMain.Show();
  WaitOnScreen(FmMain.Handle());
}

ProgramWindows::~ProgramWindows() {
  TestApplication().SetMessageHook(nullptr);
  TestApplication().DestroyForms();
}

int ProgramWindows::ShowHotKeyDialog(const std::function<void()>& steps) {
  int result = ui::mrNone;
  RunInHotKeyDialog([&] { result = FmHotKey.ShowModal(); }, steps);
  return result;
}

std::optional<HotkeyPicks> ProgramWindows::AskHotKeys(const std::function<void()>& steps) {
  std::optional<HotkeyPicks> picks;
  RunInHotKeyDialog([&] { picks = FmHotKey.Ask(); }, steps);
  return picks;
}

void ProgramWindows::RunInHotKeyDialog(const std::function<void()>& show,
                                       const std::function<void()>& steps) {
  TestApplication().SetMessageHook([&](MSG& message, bool& handled) {
    if (message.message != kRunSteps) return;
    handled = true;
    WaitOnScreen(FmHotKey.Handle());
    steps();
    if (FmHotKey.ModalResult() == ui::mrNone) FmHotKey.Close();
  });
  // Handled by the dialog's loop, after the showing.
  PostMessageA(nullptr, kRunSteps, 0, 0);
  show();
  TestApplication().SetMessageHook(nullptr);
}

}  // namespace wt

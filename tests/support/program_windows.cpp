#include "program_windows.h"

#include <windows.h>

#include <utility>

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
    : ProgramWindows(CreateProgramForms(TestApplication(), state, ui::Application::ExeFolder())) {}

ProgramWindows::ProgramWindows(ProgramForms forms)
    : FmMain(forms.FmMain),
      FmKey(forms.FmKey),
      FmHotKey(forms.FmHotKey),
      FmAbout(forms.FmAbout),
      Flows(*forms.Flows),
      forms_(std::move(forms)) {
  FmMain.Show();
  WaitOnScreen(FmMain.Handle());
}

ProgramWindows::~ProgramWindows() {
  TestApplication().SetMessageHook(nullptr);
  TestApplication().DestroyForms();
}

int ProgramWindows::ShowHotKeyDialog(const std::function<void()>& steps) {
  TestApplication().SetMessageHook([&](MSG& message, bool& handled) {
    if (message.message != kRunSteps) return;
    handled = true;
    WaitOnScreen(FmHotKey.Handle());
    steps();
    if (FmHotKey.ModalResult() == ui::mrNone) FmHotKey.Close();
  });
  // Handled by the dialog's loop, after the showing.
  PostMessageA(nullptr, kRunSteps, 0, 0);
  const int result = FmHotKey.ShowModal();
  TestApplication().SetMessageHook(nullptr);
  return result;
}

}  // namespace wt

#include "editor_windows.h"

#include "program_windows.h"
#include "ui/application.h"

namespace wt {

EditorWindows::EditorWindows(RunState& state)
    : Files(Group, ui::Application::ExeFolder()),
      FmText(TestApplication().CreateForm<TFmText>()),
      FmVar(TestApplication().CreateForm<TFmVar>(Desktop)),
      FmPlayback(TestApplication().CreateForm<TFmPlayback>()),
      FmKey(TestApplication().CreateForm<TFmKey>(Group, Files, state, Counters, FmText, FmVar,
                                                 FmPlayback)) {}

EditorWindows::~EditorWindows() {
  TestApplication().SetMessageHook(nullptr);
  TestApplication().DestroyForms();
}

}  // namespace wt

#include "editor_windows.h"

#include "program_windows.h"
#include "ui/application.h"

namespace wt {

EditorWindows::EditorWindows(RunState& state)
    : FmText(TestApplication().CreateForm<TFmText>()),
      FmVar(TestApplication().CreateForm<TFmVar>(Desktop)),
      FmKey(TestApplication().CreateForm<TFmKey>(state, Counters, FmText, FmVar,
                                                 ui::Application::ExeFolder())) {}

EditorWindows::~EditorWindows() {
  TestApplication().SetMessageHook(nullptr);
  TestApplication().DestroyForms();
}

}  // namespace wt

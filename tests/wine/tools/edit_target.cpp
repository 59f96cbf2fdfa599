// A window of another process for keystrokes to land in: a top-level multi-line edit titled
// "Strokewright target", with the focus. Signals the named event "StrokewrightTargetReady"
// once it is shown; runs until it is closed or ended.
#include <windows.h>

int main() {
  HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightTargetReady");
  HWND edit = CreateWindowExA(0, "EDIT", "Strokewright target",
                              WS_OVERLAPPEDWINDOW | WS_VISIBLE | ES_MULTILINE, 100, 100, 400, 200,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!ready || !edit) return 1;
  SetWindowTextA(edit, "");
  SetForegroundWindow(edit);
  SetFocus(edit);
  SetEvent(ready);
  // The timer wakes the loop, which ends once the window is gone.
  SetTimer(nullptr, 0, 100, nullptr);
  MSG message;
  while (IsWindow(edit) && GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  CloseHandle(ready);
  return 0;
}

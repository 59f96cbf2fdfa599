// A window of another process for keystrokes to land in: a top-level multi-line edit titled
// "Strokewright target", with the focus. Signals the named event "StrokewrightTargetReady"
// once it is shown, and ends when "StrokewrightReleaseTarget" is set.
//   edit_target [WINDOW]
// With WINDOW, a window handle in hexadecimal, Alt+Tab typed into the edit brings that window
// to the front, as the shell's switcher does on Windows: Wine has no switcher for keys that a
// program injects.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
  const HWND next = argc > 1 ? reinterpret_cast<HWND>(std::strtoul(argv[1], nullptr, 16)) : nullptr;
  HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightTargetReady");
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightReleaseTarget");
  HWND edit = CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE | ES_MULTILINE, 100,
                              100, 400, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!ready || !release || !edit) return 1;
  SetForegroundWindow(edit);
  SetFocus(edit);
  SetEvent(ready);
  // The messages or the release, whichever comes.
  while (MsgWaitForMultipleObjects(1, &release, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (next && message.message == WM_SYSKEYDOWN && message.wParam == VK_TAB) {
        SetForegroundWindow(next);
        continue;
      }
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  DestroyWindow(edit);
  CloseHandle(release);
  CloseHandle(ready);
  return 0;
}

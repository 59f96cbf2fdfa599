// A window of another process that takes the keyboard focus and discards every key, counting
// the key-downs that reach it: the benchmarks ask for the count with kCountMessage and set it
// back to zero with kResetMessage. Ctrl+V takes the clipboard's Unicode text, as a program
// pasting does, and counts the pastes taken, asked with kPastesMessage. Signals
// "StrokewrightBenchTargetReady" once it is shown and ends when "StrokewrightBenchTargetRelease"
// is set.
#include <windows.h>

#include "discard_target.h"

namespace {

LONG keyDowns = 0;
LONG pastes = 0;

// The clipboard's text copied out, as a paste reads it; the clipboard may still be held for a
// moment by the program that put the text there.
void Paste(HWND hwnd) {
  for (int tries = 0; tries < 1000; ++tries) {
    if (OpenClipboard(hwnd)) break;
    Sleep(1);
  }
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const void* text = GlobalLock(data)) {
      if (lstrlenW(static_cast<const wchar_t*>(text)) > 0) ++pastes;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
}

LRESULT CALLBACK TargetProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == 'V' && GetKeyState(VK_CONTROL) < 0) Paste(hwnd);
      [[fallthrough]];
    case WM_SYSKEYDOWN:
      ++keyDowns;
      return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_SYSCHAR:
      return 0;
    case bench::kCountMessage:
      return keyDowns;
    case bench::kPastesMessage:
      return pastes;
    case bench::kResetMessage:
      keyDowns = 0;
      pastes = 0;
      return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

int main() {
  HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightBenchTargetReady");
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightBenchTargetRelease");
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = TargetProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = bench::kTargetClass;
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, bench::kTargetClass, "Strokewright bench target",
                                WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 150, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
  if (!ready || !release || !window) return 1;
  SetForegroundWindow(window);
  SetFocus(window);
  SetEvent(ready);
  while (MsgWaitForMultipleObjects(1, &release, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }
  DestroyWindow(window);
  CloseHandle(release);
  CloseHandle(ready);
  return 0;
}

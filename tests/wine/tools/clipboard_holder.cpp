// Opens the clipboard and keeps it open until the named event "StrokewrightReleaseClipboard"
// is set, so that tests can meet a clipboard held by another process. Signals
// "StrokewrightClipboardHeld" once it holds the clipboard.
#include <windows.h>

int main() {
  HANDLE held = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightClipboardHeld");
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightReleaseClipboard");
  // Under Wine a clipboard opened without a window does not lock out other processes.
  HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  if (!held || !release || !owner || !OpenClipboard(owner)) return 1;
  SetEvent(held);
  WaitForSingleObject(release, 60000);
  CloseClipboard();
  DestroyWindow(owner);
  CloseHandle(release);
  CloseHandle(held);
  return 0;
}

// Opens the clipboard and keeps it open until the named event "StrokewrightReleaseClipboard"
// is set, or for the number of milliseconds given as its argument, so that tests can meet a
// clipboard held by another process. Signals "StrokewrightClipboardHeld" once it holds the
// clipboard.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
  const DWORD holdMs = argc > 1 ? static_cast<DWORD>(std::atol(argv[1])) : 60000;
  HANDLE held = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightClipboardHeld");
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightReleaseClipboard");
  // Under Wine a clipboard opened without a window does not lock out other processes.
  HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  if (!held || !release || !owner || !OpenClipboard(owner)) return 1;
  SetEvent(held);
  WaitForSingleObject(release, holdMs);
  CloseClipboard();
  DestroyWindow(owner);
  CloseHandle(release);
  CloseHandle(held);
  return 0;
}

// Registers the key given as its first argument (a decimal virtual-key code) as a hotkey with
// the modifiers of its second (decimal MOD_* bits; none without it) and holds it until the
// named event "StrokewrightReleaseHotkey" is set, so that tests can meet a combination that
// another program holds. Signals "StrokewrightHotkeyHeld" once it holds the key; exits with 1
// when it cannot.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  const UINT vk = static_cast<UINT>(std::atoi(argv[1]));
  const UINT modifiers = argc > 2 ? static_cast<UINT>(std::atoi(argv[2])) : 0;
  HANDLE held = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightHotkeyHeld");
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightReleaseHotkey");
  HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  if (!held || !release || !owner || !RegisterHotKey(owner, 1, modifiers, vk)) return 1;
  SetEvent(held);
  WaitForSingleObject(release, 60000);
  UnregisterHotKey(owner, 1);
  DestroyWindow(owner);
  CloseHandle(release);
  CloseHandle(held);
  return 0;
}

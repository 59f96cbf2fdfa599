// Raises the system timer's resolution to 1 ms for the lifetime of one object. Windows
// otherwise ends every wait on its default tick of about 15.6 ms, and a 5 ms pause would
// last 15.6 ms.
#pragma once

#include <windows.h>
#include <timeapi.h>

class Win32TimerResolution {
 public:
  Win32TimerResolution() : raised_(timeBeginPeriod(1) == TIMERR_NOERROR) {}
  ~Win32TimerResolution() {
    if (raised_) timeEndPeriod(1);
  }
  Win32TimerResolution(const Win32TimerResolution&) = delete;
  Win32TimerResolution& operator=(const Win32TimerResolution&) = delete;

 private:
  bool raised_;
};

// Windows 11 ignores the timer resolution of a process whose windows are all minimized or
// hidden, and the main window may well be hidden behind the target. Asks the system to keep
// it. SetProcessInformation is looked up, since Windows 7 lacks it; where it is missing, or
// the system does not know the setting, nothing changes.
inline void KeepTimerResolutionWhileHidden() {
  using SetInformation = BOOL WINAPI(HANDLE, PROCESS_INFORMATION_CLASS, LPVOID, DWORD);
  const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  const FARPROC address = kernel ? GetProcAddress(kernel, "SetProcessInformation") : nullptr;
  if (!address) return;
  PROCESS_POWER_THROTTLING_STATE state = {};
  state.Version = PROCESS_POWER_THROTTLING_CURRENT_VERSION;
  state.ControlMask = PROCESS_POWER_THROTTLING_IGNORE_TIMER_RESOLUTION;
  state.StateMask = 0;  // the resolution asked for is always honoured
  reinterpret_cast<SetInformation*>(reinterpret_cast<void*>(address))(
      GetCurrentProcess(), ProcessPowerThrottling, &state, sizeof state);
}

#include "platform/win32_foreground_rights.h"

#include <windows.h>

#include "platform/win32_handles.h"

namespace {

IntegrityReading Failed() {
  IntegrityReading reading;
  reading.status = GetLastError() == ERROR_ACCESS_DENIED ? IntegrityReading::Status::kDenied
                                                         : IntegrityReading::Status::kUnknown;
  return reading;
}

IntegrityReading LevelOf(HANDLE process) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return Failed();
  const KernelHandle tokenScope(token);
  // The label and its SID, which is never longer than the largest SID: one question, where
  // asking the size first took two.
  union {
    TOKEN_MANDATORY_LABEL label;
    BYTE bytes[sizeof(TOKEN_MANDATORY_LABEL) + SECURITY_MAX_SID_SIZE];
  } buffer;
  DWORD size = 0;
  if (!GetTokenInformation(token, TokenIntegrityLevel, &buffer, sizeof buffer, &size))
    return Failed();
  const TOKEN_MANDATORY_LABEL* const label = &buffer.label;
  IntegrityReading reading;
  if (!label->Label.Sid || !IsValidSid(label->Label.Sid)) return reading;
  const PUCHAR count = GetSidSubAuthorityCount(label->Label.Sid);
  if (!count || *count == 0) return reading;
  reading.status = IntegrityReading::Status::kRead;
  reading.level = *GetSidSubAuthority(label->Label.Sid, *count - 1);
  return reading;
}

}  // namespace

IntegrityReading Win32ForegroundRights::Foreground() {
  const HWND window = GetForegroundWindow();
  DWORD pid = 0;
  // A window that is gone by now counts as none.
  if (!window || !GetWindowThreadProcessId(window, &pid) || pid == 0) {
    IntegrityReading none;
    none.status = IntegrityReading::Status::kNoWindow;
    return none;
  }
  // The editor, a dialog, a message box or the main window: every window of this process.
  if (pid == GetCurrentProcessId()) {
    IntegrityReading own;
    own.status = IntegrityReading::Status::kOwn;
    return own;
  }
  const KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
  if (!process.Get()) return Failed();
  return LevelOf(process.Get());
}

// A process's level is set when it starts and this one never changes its own: read once, for
// every group of a run.
IntegrityReading Win32ForegroundRights::Own() {
  if (own_.status != IntegrityReading::Status::kRead) own_ = LevelOf(GetCurrentProcess());
  return own_;
}

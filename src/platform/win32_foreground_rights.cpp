#include "platform/win32_foreground_rights.h"

#include <windows.h>

#include <vector>

namespace {

// Closes a kernel handle when it goes out of scope.
class KernelHandle {
 public:
  explicit KernelHandle(HANDLE handle) : handle_(handle) {}
  ~KernelHandle() {
    if (handle_) CloseHandle(handle_);
  }
  KernelHandle(const KernelHandle&) = delete;
  KernelHandle& operator=(const KernelHandle&) = delete;
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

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
  DWORD size = 0;
  GetTokenInformation(token, TokenIntegrityLevel, nullptr, 0, &size);
  if (size < sizeof(TOKEN_MANDATORY_LABEL)) return Failed();
  std::vector<unsigned char> buffer(size);
  if (!GetTokenInformation(token, TokenIntegrityLevel, buffer.data(), size, &size)) return Failed();
  const auto* label = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer.data());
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
  const KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
  if (!process.Get()) return Failed();
  return LevelOf(process.Get());
}

IntegrityReading Win32ForegroundRights::Own() {
  return LevelOf(GetCurrentProcess());
}

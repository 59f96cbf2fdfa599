#include "platform/win32_single_instance.h"

#include "platform/hand_over.h"

namespace {

constexpr DWORD kPollMs = 50;
// How long the first instance has to take the message: it only queues the path.
constexpr UINT kSendTimeoutMs = 5000;

struct WindowSearch {
  const char* className;
  DWORD ownPid;
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  char name[64] = {};
  GetClassNameA(hwnd, name, sizeof name);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == search->ownPid || lstrcmpA(name, search->className) != 0) return TRUE;
  search->found = hwnd;
  return FALSE;
}

HWND FindOtherProcessWindow(const std::string& windowClass) {
  WindowSearch search{windowClass.c_str(), GetCurrentProcessId(), nullptr};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& name)
    : mutex_(CreateMutexA(nullptr, FALSE, name.c_str())),
      first_(!mutex_ || GetLastError() != ERROR_ALREADY_EXISTS) {}

SingleInstance::~SingleInstance() {
  if (mutex_) CloseHandle(mutex_);
}

bool HandToFirstInstance(const std::string& windowClass, const std::string& path, DWORD waitMs) {
  const std::string bytes = HandOverBytes(path);
  if (bytes.size() > kMaxHandOverBytes) return false;
  const DWORD start = GetTickCount();
  for (;;) {
    if (HWND first = FindOtherProcessWindow(windowClass)) {
      DWORD pid = 0;
      GetWindowThreadProcessId(first, &pid);
      // This start is what the user just did, so it may give the foreground on.
      AllowSetForegroundWindow(pid);
      COPYDATASTRUCT data = {};
      data.dwData = kHandOverMagic;
      data.cbData = static_cast<DWORD>(bytes.size());
      data.lpData = const_cast<char*>(bytes.data());
      DWORD_PTR result = 0;
      if (SendMessageTimeoutA(first, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                              SMTO_ABORTIFHUNG, kSendTimeoutMs, &result) &&
          result == TRUE)
        return true;
    }
    if (GetTickCount() - start >= waitMs) return false;
    Sleep(kPollMs);
  }
}

#include "platform/win32_single_instance.h"

#include <utility>

#include "platform/hand_over.h"
#include "platform/win32_foreground_rights.h"
#include "platform/win32_text.h"

namespace {

// How long a window has to answer: the first only answers or queues the path, and serves
// sent messages while it plays and while dialogs show.
constexpr UINT kSendTimeoutMs = 5000;

struct WindowSearch {
  const wchar_t* className;
  DWORD ownPid;
  std::vector<FirstInstanceSearch::Window> found;
};

BOOL CALLBACK MatchWindow(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != search->ownPid && lstrcmpW(name, search->className) == 0)
    search->found.push_back(reinterpret_cast<FirstInstanceSearch::Window>(hwnd));
  return TRUE;
}

HWND WindowOf(FirstInstanceSearch::Window window) {
  return reinterpret_cast<HWND>(window);
}

bool Owned(DWORD waitResult) {
  return waitResult == WAIT_OBJECT_0 || waitResult == WAIT_ABANDONED;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& name)
    : mutex_(CreateMutexW(nullptr, FALSE, Wide(name).c_str())),
      first_(!mutex_ || Owned(WaitForSingleObject(mutex_.Get(), 0))) {}

SingleInstance::~SingleInstance() {
  if (mutex_ && first_) ReleaseMutex(mutex_.Get());
}

bool SingleInstance::TakeOver() {
  if (!first_) first_ = Owned(WaitForSingleObject(mutex_.Get(), 0));
  return first_;
}

IntegrityLevel OwnIntegrityLevel() {
  const IntegrityReading own = Win32ForegroundRights().Own();
  if (own.status != IntegrityReading::Status::kRead) return IntegrityLevelOf(std::nullopt);
  return IntegrityLevelOf(own.level);
}

UINT InstanceQueryMessage() {
  return RegisterWindowMessageW(Wide(kInstanceQueryMessageName).c_str());
}

Win32FirstInstanceSearch::Win32FirstInstanceSearch(SingleInstance& instance,
                                                   std::string windowClass)
    : instance_(instance), windowClass_(std::move(windowClass)), query_(InstanceQueryMessage()) {}

std::vector<FirstInstanceSearch::Window> Win32FirstInstanceSearch::Candidates() {
  const std::wstring windowClass = Wide(windowClass_);
  WindowSearch search{windowClass.c_str(), GetCurrentProcessId(), {}};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A window of a process with more rights than this one gets no message from it: the send
// fails, and the window counts as not answering.
std::optional<uint32_t> Win32FirstInstanceSearch::Ask(Window window) {
  if (query_ == 0) return std::nullopt;
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(WindowOf(window), query_, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                           &answer))
    return std::nullopt;
  return static_cast<uint32_t>(answer);
}

bool Win32FirstInstanceSearch::Hand(Window window, const std::string& bytes) {
  DWORD pid = 0;
  GetWindowThreadProcessId(WindowOf(window), &pid);
  // This start is what the user just did, so it may give the foreground on.
  AllowSetForegroundWindow(pid);
  COPYDATASTRUCT data = {};
  data.dwData = kHandOverMagic;
  data.cbData = static_cast<DWORD>(bytes.size());
  data.lpData = const_cast<char*>(bytes.data());
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(WindowOf(window), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                             SMTO_ABORTIFHUNG, kSendTimeoutMs, &result) &&
         result == TRUE;
}

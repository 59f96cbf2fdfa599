#include "program.h"

#include <stdexcept>

#include "base/user_error.h"
#include "platform/win32_text.h"
#include "wine_support.h"

namespace wt {

Program::Program(const std::string& exePath, const std::string& arguments) {
  std::string command = "\"" + WinPath(exePath) + "\"";
  if (!arguments.empty()) command += " " + arguments;
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  std::wstring wideCommand = Wide(command);
  if (!CreateProcessW(nullptr, wideCommand.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process_))
    throw UserError("cannot start " + command + ": error " + std::to_string(GetLastError()));
  main_ = WaitForWindow("TFmMain", std::chrono::milliseconds(15000));
  Settle();
}

Program::~Program() {
  if (Running()) Close();
  if (Running()) TerminateProcess(process_.hProcess, 1);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND Program::WaitForWindow(const std::string& className, std::chrono::milliseconds timeout) const {
  HWND found = nullptr;
  WaitFor(
      [&] {
        const auto windows = TopWindows(process_.dwProcessId, className);
        found = windows.empty() ? nullptr : windows.front();
        return found != nullptr;
      },
      timeout);
  return found;
}

namespace {

struct ChildQuery {
  std::string className;
  const char* text;
  HWND found = nullptr;
};

BOOL CALLBACK MatchChild(HWND child, LPARAM param) {
  auto* query = reinterpret_cast<ChildQuery*>(param);
  if (ClassName(child) == query->className && (!query->text || WindowText(child) == query->text)) {
    query->found = child;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND Program::FindChildOf(HWND parent, const std::string& className, const char* text) {
  ChildQuery query{className, text};
  EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&query));
  return query.found;
}

std::string Program::Counter(int top) const {
  for (HWND panel = GetWindow(main_, GW_CHILD); panel; panel = GetWindow(panel, GW_HWNDNEXT)) {
    for (HWND c = GetWindow(panel, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      RECT r;
      GetWindowRect(c, &r);
      MapWindowPoints(nullptr, main_, reinterpret_cast<POINT*>(&r), 2);
      if (ClassName(c) == "Static" && r.top == top) return WindowText(c);
    }
  }
  return "<none>";
}

bool Program::ConfirmHotkeys() const {
  const HWND dialog = WaitForWindow("TFmHotKey", std::chrono::milliseconds(15000));
  const HWND ok = dialog ? FindChildOf(dialog, "Button", "&Ok") : nullptr;
  if (!ok) return false;
  PostMessageA(ok, BM_CLICK, 0, 0);
  if (!WaitFor([&] { return !IsWindowVisible(dialog); })) return false;
  Settle();
  return true;
}

void Program::Settle() const {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(main_, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
}

int Program::Close(std::chrono::milliseconds timeout) {
  if (main_) PostMessageA(main_, WM_CLOSE, 0, 0);
  if (!WaitFor([&] { return !Running(); }, timeout)) return -1;
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return static_cast<int>(code);
}

bool Program::Running() const {
  return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

}  // namespace wt

namespace wt {

int RunToEnd(const std::string& exePath, const std::string& arguments,
             const std::function<void()>& pump, const std::string& folder,
             std::chrono::milliseconds timeout) {
  std::string command = "\"" + WinPath(exePath) + "\" " + arguments;
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  std::wstring wideCommand = Wide(command);
  if (!CreateProcessW(nullptr, wideCommand.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : Wide(folder).c_str(), &startup, &process))
    return -1;
  const bool ended = WaitFor(
      [&] { return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; }, timeout, pump);
  DWORD code = static_cast<DWORD>(-1);
  if (ended)
    GetExitCodeProcess(process.hProcess, &code);
  else
    TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

}  // namespace wt

#include "tool_process.h"

#include "wine_support.h"

namespace wt {

namespace {

constexpr DWORD kTimeoutMs = 10000;

// The event of that name, reset: a tool of an earlier test may have left it set.
HANDLE ResetEventNamed(const std::string& name) {
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, name.c_str());
  if (event) ResetEvent(event);
  return event;
}

}  // namespace

ToolProcess::ToolProcess(const std::string& toolPath, const std::string& arguments,
                         const std::string& readyEvent, const std::string& releaseEvent)
    : readyEvent_(ResetEventNamed(readyEvent)), releaseEvent_(ResetEventNamed(releaseEvent)) {
  std::string command = WinPath(toolPath);
  if (!arguments.empty()) command += " " + arguments;
  STARTUPINFOA startup = {sizeof startup};
  if (!readyEvent_ || !releaseEvent_ ||
      !CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process_))
    return;
  const HANDLE waits[] = {readyEvent_, process_.hProcess};
  ready_ = WaitForMultipleObjects(2, waits, FALSE, kTimeoutMs) == WAIT_OBJECT_0;
}

DWORD ToolProcess::WaitForExit(DWORD timeoutMs) const {
  DWORD code = STILL_ACTIVE;
  if (process_.hProcess && WaitForSingleObject(process_.hProcess, timeoutMs) == WAIT_OBJECT_0)
    GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

ToolProcess::~ToolProcess() {
  if (releaseEvent_) SetEvent(releaseEvent_);
  if (process_.hProcess) {
    if (WaitForSingleObject(process_.hProcess, kTimeoutMs) != WAIT_OBJECT_0)
      TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, kTimeoutMs);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  if (releaseEvent_) CloseHandle(releaseEvent_);
  if (readyEvent_) CloseHandle(readyEvent_);
}

}  // namespace wt

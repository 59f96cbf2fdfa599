// One of the small tool programs of tests/wine/tools run as another process: started with
// its arguments, awaited until it signals a named event that it is ready, and at the end
// told to finish by another named event (or ended, should it not finish in time).
#pragma once

#include <windows.h>

#include <string>

namespace wt {

class ToolProcess {
 public:
  // toolPath: the tool's program file (a Unix path is turned into a Windows one).
  ToolProcess(const std::string& toolPath, const std::string& arguments,
              const std::string& readyEvent, const std::string& releaseEvent);
  ~ToolProcess();
  ToolProcess(const ToolProcess&) = delete;
  ToolProcess& operator=(const ToolProcess&) = delete;

  // Started and ready in time.
  bool Ready() const { return ready_; }
  // Sets the release event now, without waiting for the tool.
  void Release() const { SetEvent(releaseEvent_); }
  // The tool's exit code once it has ended, or STILL_ACTIVE when it has not within timeoutMs.
  DWORD WaitForExit(DWORD timeoutMs) const;
  DWORD Pid() const { return process_.dwProcessId; }

 private:
  HANDLE readyEvent_;
  HANDLE releaseEvent_;
  PROCESS_INFORMATION process_ = {};
  bool ready_ = false;
};

}  // namespace wt

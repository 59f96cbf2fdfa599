#include "notepad.h"

#include <chrono>

#include "wine_support.h"

namespace wt {

Notepad::Notepad() {
  std::string command = "C:\\windows\\system32\\notepad.exe";
  STARTUPINFOA startup = {sizeof startup};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process_))
    return;
  WaitFor(
      [&] {
        const auto windows = TopWindows(process_.dwProcessId, "Notepad");
        if (!windows.empty()) window_ = windows.front();
        return window_ != nullptr;
      },
      std::chrono::seconds(20));
  if (!window_) return;
  // Its start-up is over once it waits for input in front: until then its own activation can
  // still be on its way to the program that was in front before it (see Ready()).
  WaitForInputIdle(process_.hProcess, 10000);
  if (WaitFor([&] { return GetForegroundWindow() == window_; }, std::chrono::seconds(10)))
    edit_ = FindWindowExA(window_, nullptr, "Edit", nullptr);
}

Notepad::~Notepad() {
  if (!process_.hProcess) return;
  TerminateProcess(process_.hProcess, 0);
  WaitForSingleObject(process_.hProcess, 10000);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

std::string Notepad::Text() const {
  return WindowText(edit_);
}

}  // namespace wt

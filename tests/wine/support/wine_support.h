// Helpers shared by the Wine tests: bounded polling, paths, windows of a process and the
// text of a message box.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace wt {

// Runs the calling thread's messages while waiting, so that windows of the test stay alive.
void PumpMessages();

// Polls cond until it holds or the timeout passes, running pump (this thread's messages
// unless told otherwise) between the polls; returns its last value.
bool WaitFor(const std::function<bool()>& cond,
             std::chrono::milliseconds timeout = std::chrono::milliseconds(5000),
             const std::function<void()>& pump = PumpMessages);

// "/a/b" as Wine's Z: drive path "Z:\\a\\b"; a Windows path is returned unchanged.
std::string WinPath(const std::string& unixPath);

// Top-level windows of a process (0: this process) with the given class ("" for any),
// visible ones only unless allWindows.
std::vector<HWND> TopWindows(DWORD pid, const std::string& className, bool allWindows = false);

std::string WindowText(HWND hwnd);

// The clipboard's CF_TEXT, "<none>" without one, "<closed>" when it cannot be opened.
std::string ClipboardText();
std::string ClassName(HWND hwnd);

// The message box ("#32770") of a process: its caption and its static text.
struct MessageBoxInfo {
  HWND hwnd = nullptr;
  std::string caption;
  std::string text;
};
// Waits for a visible message box of the process; hwnd stays null when none came.
MessageBoxInfo WaitForMessageBox(
    DWORD pid, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
// Presses the box's button with the given id (IDOK...).
void CloseMessageBox(HWND box, int buttonId = IDOK);

// Saves a screenshot of the whole screen, or of an area of it, as a 24-bit BMP.
bool SaveScreenshot(const std::string& path);
bool SaveScreenshot(const std::string& path, const RECT& area);

}  // namespace wt

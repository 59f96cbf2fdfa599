// Helpers shared by the Wine tests: bounded polling, paths, windows of a process and the
// text of a message box.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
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

// A file by its UTF-8 path, with the W calls: its whole content, nothing when it cannot be
// read; written whole, true when it was.
std::optional<std::string> ReadFileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::string& bytes);

// "/a/b" as Wine's Z: drive path "Z:\\a\\b"; a Windows path is returned unchanged.
std::string WinPath(const std::string& unixPath);

// Top-level windows of a process (0: this process) with the given class ("" for any),
// visible ones only unless allWindows.
std::vector<HWND> TopWindows(DWORD pid, const std::string& className, bool allWindows = false);

// A window's text in UTF-8, read and written with the W messages: what a Unicode window holds,
// exactly.
std::string WindowText(HWND hwnd);
void SetWindowTextUtf8(HWND hwnd, const std::string& text);
// The folder that an Open or Save dialog shows (CDM_GETFOLDERPATH), in UTF-8.
std::string FileDialogFolder(HWND dialog);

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
// The user at the next file dialog of this process, from a thread of the test's own: types
// path as the file name and presses OK. True once the dialog has closed; false when none came.
bool AnswerFileDialog(const std::string& path);

// Waits until the screen shows the window as the window itself has drawn it: a window
// manager maps a shown window in its own time, and until then the screen holds what was
// there before. Reads pixels of the screen; false when the timeout passed first.
bool WaitOnScreen(HWND hwnd, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

// Moves the pointer to the screen's bottom right corner, where no window of the tests lies.
// Keys are typed with the pointer there: when a window appears under the pointer, Wine reads
// the X keyboard's state again (KeymapNotify) and releases the keys that X does not hold,
// which are all the keys a test injects, a Ctrl held for Ctrl+V among them.
void ParkPointer();

// Injects a mouse button event (MOUSEEVENTF_LEFTDOWN...) that carries its own screen
// position: the cursor put there just before could still be moved back by Wine's late
// report of an earlier move.
void MouseAt(POINT screen, DWORD flags);

// Runs a shell command on the Linux side, where xdotool gives input that goes through the X
// server as a user's mouse does (a drag the window manager carries out). Wine gives no
// handle of a Unix process, so the caller polls for the effect.
bool RunUnixShell(const std::string& command);

// The X window that shows a top-level window (Wine keeps its id in a window property).
unsigned long XWindowOf(HWND hwnd);

// Saves a screenshot of the whole screen, or of an area of it, as a 24-bit BMP.
bool SaveScreenshot(const std::string& path);
bool SaveScreenshot(const std::string& path, const RECT& area);

}  // namespace wt

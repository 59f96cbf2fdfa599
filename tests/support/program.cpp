/*
 * Starts a program as a separate process, finds its windows by process id and class, and drives
 * them with window messages. The constructor waits for the main window and lets it settle;
 * Counter, Settle and Close then work on that window. Confirming hotkeys means setting the
 * dialog's lists and boxes first, then clicking its button and waiting for it to vanish. RunToEnd
 * stands apart: it needs no window and yields an exit code.
 */
#include "program.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/user_error.h"
#include "platform/win32_text.h"
#include "wine_support.h"

namespace wt {

Program::Program(const std::string& exePath, const std::string& arguments) {
  std::string command = "\"" + WinPath(exePath) + "\"";
  if (!arguments.empty()) command += " " + arguments;
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  // CreateProcessW may write into the command line it is given, so it gets a modifiable buffer.
  std::wstring wideCommand = Wide(command);
  if (!CreateProcessW(nullptr, wideCommand.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process_))
    throw UserError("cannot start " + command + ": error " + std::to_string(GetLastError()));
  // When no window comes in time, main_ stays null and the constructor still returns.
  main_ = WaitForWindow("TFmMain", std::chrono::milliseconds(15000));
  Settle();
}

Program::~Program() {
  // Close() asks politely and can time out, so a program still running after it is terminated.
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

// What MatchChild looks for and where it leaves its find; a null text matches any text.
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

// EnumChildWindows also visits the children's own descendants, so a control nested in panels is
// found; the first match ends the search.
HWND Program::FindChildOf(HWND parent, const std::string& className, const char* text) {
  ChildQuery query{className, text};
  EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&query));
  return query.found;
}

// Looks exactly two levels down, at the children of the main window's children, for a label whose
// top edge is at top in the main window's client pixels.
std::string Program::Counter(int top) const {
  for (HWND panel = GetWindow(main_, GW_CHILD); panel; panel = GetWindow(panel, GW_HWNDNEXT)) {
    for (HWND c = GetWindow(panel, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      RECT r;
      GetWindowRect(c, &r);
      // A RECT is passed as two points, its top left and bottom right corners.
      MapWindowPoints(nullptr, main_, reinterpret_cast<POINT*>(&r), 2);
      if (ClassName(c) == "Static" && r.top == top) return WindowText(c);
    }
  }
  return "<none>";
}

namespace {

// The children of parent of a class, from the top down.
std::vector<HWND> ChildrenByTop(HWND parent, const std::string& className) {
  std::vector<std::pair<LONG, HWND>> found;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassName(child) != className) continue;
    RECT r;
    GetWindowRect(child, &r);
    found.push_back({r.top, child});
  }
  // Only the tops are compared, so controls at the same height come in no particular order.
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<HWND> children;
  for (const auto& each : found) children.push_back(each.second);
  return children;
}

// Picks key in list and ticks the boxes of modifiers on its line, clearing the others.
bool Pick(HWND panel, HWND list, const Program::HotkeyPick& pick) {
  // The start index -1 searches the whole list. The match is of the entire string, so "F1" does
  // not pick "F10".
  const LRESULT index = SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(pick.key.c_str()));
  if (index == CB_ERR) return false;
  SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  RECT line;
  GetWindowRect(list, &line);
  const struct {
    const char* caption;
    UINT modifier;
  } boxes[] = {{"Ctrl", MOD_CONTROL}, {"Alt", MOD_ALT}, {"Shift", MOD_SHIFT}, {"Win", MOD_WIN}};
  int ticked = 0;
  for (HWND box : ChildrenByTop(panel, "Button")) {
    RECT r;
    GetWindowRect(box, &r);
    // A box belongs to the line when its top lies within the list's height: for a list from 40 to
    // 61, tops 40 to 60 count. This keeps the other hotkey's boxes out.
    if (r.top < line.top || r.top >= line.bottom) continue;
    for (const auto& each : boxes) {
      if (WindowText(box) != each.caption) continue;
      const bool on = (pick.modifiers & each.modifier) != 0;
      SendMessageA(box, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
      ++ticked;
    }
  }
  // All four captions must have been found on the line; a missing box fails the pick, although the
  // list's selection has already changed.
  return ticked == 4;
}

}  // namespace

bool Program::ConfirmHotkeys(const HotkeyPick& hotkey1, const HotkeyPick& hotkey2) const {
  const HWND dialog = WaitForWindow("TFmHotKey", std::chrono::milliseconds(15000));
  // The panel that holds the lists and their boxes.
  HWND panel = nullptr;
  for (HWND child = dialog ? GetWindow(dialog, GW_CHILD) : nullptr; child && !panel;
       child = GetWindow(child, GW_HWNDNEXT))
    if (!ChildrenByTop(child, "ComboBox").empty()) panel = child;
  if (!panel) return false;
  const std::vector<HWND> lists = ChildrenByTop(panel, "ComboBox");
  // The lists are sorted by height, so hotkey1 goes to the upper one. A failed pick returns before
  // the dialog is confirmed.
  if (lists.size() != 2 || !Pick(panel, lists[0], hotkey1) || !Pick(panel, lists[1], hotkey2))
    return false;
  return ConfirmHotkeys();
}

bool Program::ConfirmHotkeys() const {
  const HWND dialog = WaitForWindow("TFmHotKey", std::chrono::milliseconds(15000));
  const HWND ok = dialog ? FindChildOf(dialog, "Button", "&Ok") : nullptr;
  if (!ok) return false;
  // Posted, not sent, so that this thread does not hang in the call if the click opens a message
  // box.
  PostMessageA(ok, BM_CLICK, 0, 0);
  // A destroyed window is not visible either, so hiding and destroying the dialog both count.
  if (!WaitFor([&] { return !IsWindowVisible(dialog); })) return false;
  Settle();
  return true;
}

// WM_NULL does nothing, but it is answered only when the window's thread gets to its messages.
// After five seconds the wait is given up without an error.
void Program::Settle() const {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(main_, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
}

int Program::Close(std::chrono::milliseconds timeout) {
  if (main_) PostMessageA(main_, WM_CLOSE, 0, 0);
  // A group the test changed and never saved: the user answers the question with No.
  const auto ended = [&] {
    if (!Running()) return true;
    // With no time to wait this is a single look, repeated each time WaitFor checks the condition.
    const MessageBoxInfo box = WaitForMessageBox(Pid(), std::chrono::milliseconds(0));
    if (box.hwnd && box.text.find("Save changes?") != std::string::npos)
      CloseMessageBox(box.hwnd, IDNO);
    return false;
  };
  // Here -1 means that the program is still running; it is not ended by this method.
  if (!WaitFor(ended, timeout)) return -1;
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return static_cast<int>(code);
}

bool Program::Running() const {
  // The process handle becomes signalled when the process ends, so a timeout of a zero wait means
  // it still runs.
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
  // The temporary wide folder string lives until the whole condition is evaluated, so its pointer
  // holds for the call. With null the child starts in this process's current folder.
  if (!CreateProcessW(nullptr, wideCommand.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : Wide(folder).c_str(), &startup, &process))
    return -1;
  const bool ended = WaitFor(
      [&] { return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; }, timeout, pump);
  // Stays -1 on a timeout, the same value as for a failed start.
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

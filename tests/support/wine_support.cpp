#include "wine_support.h"

#include <commdlg.h>
#include <dlgs.h>

#include <chrono>
#include <fstream>

#include "platform/win32_text.h"
#include "ui/drawing.h"

namespace wt {

void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

bool WaitFor(const std::function<bool()>& cond, std::chrono::milliseconds timeout,
             const std::function<void()>& pump) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    pump();
    if (cond()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return cond();
    Sleep(10);
  }
}

std::string ClipboardText() {
  if (!OpenClipboard(nullptr)) return "<closed>";
  std::string text = "<none>";
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (auto* p = static_cast<const char*>(GlobalLock(data))) {
      text = p;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool whole =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size();
  return CloseHandle(file) && whole;
}

std::string WinPath(const std::string& unixPath) {
  if (unixPath.empty() || unixPath[0] != '/') return unixPath;
  std::string path = "Z:" + unixPath;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

namespace {

struct EnumState {
  DWORD pid;
  std::string className;
  bool all;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM param) {
  auto* state = reinterpret_cast<EnumState*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(hwnd, &owner);
  if (owner != state->pid) return TRUE;
  if (!state->all && !IsWindowVisible(hwnd)) return TRUE;
  if (!state->className.empty() && ClassName(hwnd) != state->className) return TRUE;
  state->found.push_back(hwnd);
  return TRUE;
}

BOOL CALLBACK FindStaticText(HWND child, LPARAM param) {
  auto* text = reinterpret_cast<std::string*>(param);
  // The message text is the static control without SS_ICON.
  if (ClassName(child) == "Static" && (GetWindowLongA(child, GWL_STYLE) & SS_ICON) != SS_ICON) {
    std::string t = WindowText(child);
    if (!t.empty()) {
      *text = t;
      return FALSE;
    }
  }
  return TRUE;
}

}  // namespace

std::vector<HWND> TopWindows(DWORD pid, const std::string& className, bool allWindows) {
  EnumState state{pid == 0 ? GetCurrentProcessId() : pid, className, allWindows, {}};
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&state));
  return state.found;
}

std::string WindowText(HWND hwnd) {
  const int length = static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  const int got = static_cast<int>(
      SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  text.resize(got > 0 ? got : 0);
  return Utf8(text);
}

void SetWindowTextUtf8(HWND hwnd, const std::string& text) {
  SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

std::string FileDialogFolder(HWND dialog) {
  wchar_t folder[MAX_PATH] = {};
  SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
  return Utf8(folder);
}

std::string ClassName(HWND hwnd) {
  char name[256] = {};
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

MessageBoxInfo WaitForMessageBox(DWORD pid, std::chrono::milliseconds timeout) {
  MessageBoxInfo info;
  WaitFor(
      [&] {
        auto boxes = TopWindows(pid, "#32770");
        if (boxes.empty()) return false;
        info.hwnd = boxes.front();
        return true;
      },
      timeout);
  if (info.hwnd) {
    info.caption = WindowText(info.hwnd);
    EnumChildWindows(info.hwnd, FindStaticText, reinterpret_cast<LPARAM>(&info.text));
  }
  return info;
}

void CloseMessageBox(HWND box, int buttonId) {
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, buttonId)));
}

namespace {

// The pixels of a w by h area of a DC, as 32-bit rows.
std::vector<DWORD> Pixels(HDC source, int x, int y, int width, int height) {
  const BITMAPINFO info = ui::TopDown32(width, height);
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(source);
  HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, source, x, y, SRCCOPY);
  GdiFlush();
  std::vector<DWORD> pixels(static_cast<const DWORD*>(bits),
                            static_cast<const DWORD*>(bits) + width * height);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return pixels;
}

}  // namespace

namespace {

bool ShownAsDrawn(HWND hwnd) {
  RECT area;
  GetWindowRect(hwnd, &area);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  HDC own = GetWindowDC(hwnd);
  HDC screen = GetDC(nullptr);
  const bool same =
      Pixels(own, 0, 0, width, height) == Pixels(screen, area.left, area.top, width, height);
  ReleaseDC(nullptr, screen);
  ReleaseDC(hwnd, own);
  return same;
}

// Where the X server has the window, as xdotool reads it; false when it could not tell.
bool XPosition(HWND hwnd, POINT& at) {
  const std::string file = "/tmp/strokewright-geometry-" + std::to_string(GetCurrentProcessId()) +
                           "-" + std::to_string(reinterpret_cast<ULONG_PTR>(hwnd));
  const std::string winFile = WinPath(file);
  DeleteFileA(winFile.c_str());
  if (!RunUnixShell("xdotool getwindowgeometry --shell " + std::to_string(XWindowOf(hwnd)) + " > " +
                    file + ".part && mv " + file + ".part " + file))
    return false;
  std::ifstream in;
  if (!WaitFor([&] {
        in.open(winFile);
        return in.is_open();
      }))
    return false;
  bool gotX = false, gotY = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("X=", 0) == 0) gotX = (at.x = std::stol(line.substr(2)), true);
    if (line.rfind("Y=", 0) == 0) gotY = (at.y = std::stol(line.substr(2)), true);
  }
  in.close();
  DeleteFileA(winFile.c_str());
  return gotX && gotY;
}

}  // namespace

bool WaitOnScreen(HWND hwnd, std::chrono::milliseconds timeout) {
  if (WaitFor([&] { return ShownAsDrawn(hwnd); }, std::chrono::milliseconds(300))) return true;
  // Wine 8 can hold a wrong place for a window that was just mapped: a report the window
  // manager caused before framing the window, read once the frame existed but before the
  // manager had moved the frame into place, gives the frame's first place instead. No later
  // report corrects it. Tell Wine where the X server has the window.
  POINT at;
  RECT area;
  GetWindowRect(hwnd, &area);
  if (XPosition(hwnd, at) && (at.x != area.left || at.y != area.top)) {
    SetWindowPos(hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return WaitFor([&] { return ShownAsDrawn(hwnd); }, timeout);
}

void ParkPointer() {
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
}

void MouseAt(POINT screen, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof input);
}

bool RunUnixShell(const std::string& shellCommand) {
  std::string command = "Z:\\bin\\sh -c \"" + shellCommand + "\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return false;
  if (process.hProcess) CloseHandle(process.hProcess);
  if (process.hThread) CloseHandle(process.hThread);
  return true;
}

unsigned long XWindowOf(HWND hwnd) {
  return static_cast<unsigned long>(
      reinterpret_cast<ULONG_PTR>(GetPropA(hwnd, "__wine_x11_whole_window")));
}

bool SaveScreenshot(const std::string& path) {
  return SaveScreenshot(path, {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

bool SaveScreenshot(const std::string& path, const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  GdiFlush();
  const DWORD stride = ((width * 3 + 3) / 4) * 4;
  const DWORD imageSize = stride * height;
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info.bmiHeader;
  file.bfSize = file.bfOffBits + imageSize;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
  out.write(static_cast<const char*>(bits), imageSize);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return out.good();
}

}  // namespace wt

namespace wt {

bool AnswerFileDialog(const std::string& path) {
  const MessageBoxInfo dialog = WaitForMessageBox(GetCurrentProcessId(), std::chrono::seconds(10));
  if (!dialog.hwnd) return false;
  HWND name = GetDlgItem(dialog.hwnd, cmb13);
  if (!name) name = GetDlgItem(dialog.hwnd, edt1);
  SetWindowTextUtf8(name, path);
  CloseMessageBox(dialog.hwnd, IDOK);
  return WaitFor([&] { return !IsWindow(dialog.hwnd); });
}

}  // namespace wt

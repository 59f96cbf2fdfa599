#include "platform/win32_text_clipboard.h"

#include <cstring>
#include <stdexcept>

#include "platform/waiting.h"

namespace {

constexpr char kWindowClass[] = "StrokewrightClipboardOwner";

// Closes the clipboard that the caller has opened.
class OpenedClipboard {
 public:
  OpenedClipboard() = default;
  ~OpenedClipboard() { CloseClipboard(); }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
};

// Moveable global memory holding a copy of some bytes, freed unless the clipboard takes it.
class GlobalData {
 public:
  GlobalData(const void* bytes, size_t size) : handle_(GlobalAlloc(GMEM_MOVEABLE, size)) {
    if (!handle_) return;
    if (void* p = GlobalLock(handle_)) {
      std::memcpy(p, bytes, size);
      GlobalUnlock(handle_);
    }
  }
  ~GlobalData() {
    if (handle_) GlobalFree(handle_);
  }
  GlobalData(const GlobalData&) = delete;
  GlobalData& operator=(const GlobalData&) = delete;

  // Puts the data on the open clipboard; the clipboard owns the memory once it accepted it.
  void SetAs(UINT format) {
    if (handle_ && SetClipboardData(format, handle_)) handle_ = nullptr;
  }

 private:
  HGLOBAL handle_;
};

void SetText(const std::string& text) {
  GlobalData(text.c_str(), text.size() + 1).SetAs(CF_TEXT);
}

// Texts pasted by a run are the user's keystrokes, not something to keep: clipboard
// managers and the clipboard history skip content that carries these formats.
void SetPrivacyFormats() {
  const DWORD no = 0;
  for (const char* name : {"ExcludeClipboardContentFromMonitorProcessing",
                           "CanIncludeInClipboardHistory", "CanUploadToCloudClipboard"}) {
    if (const UINT format = RegisterClipboardFormatA(name))
      GlobalData(&no, sizeof no).SetAs(format);
  }
}

HWND CreateOwnerWindow(Win32TextClipboard* owner, WNDPROC proc) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassA(&windowClass);  // fails harmlessly once the class exists
  HWND window = CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                windowClass.hInstance, nullptr);
  if (window) SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
  return window;
}

}  // namespace

Win32TextClipboard::Win32TextClipboard(Clock& clock)
    : clock_(clock), window_(CreateOwnerWindow(this, WindowProc)) {}

// Destroying the owner sends it WM_RENDERALLFORMATS while a text is still on offer.
Win32TextClipboard::~Win32TextClipboard() {
  if (window_) DestroyWindow(window_);
}

void Win32TextClipboard::Put(const std::string& text) {
  // A target that never pastes delays the run by this much but cannot hold it up.
  WaitUntil(clock_, kTakenWithinMs, [this] { return !offered_; });
  if (!Open()) throw std::runtime_error("Cannot open clipboard");
  OpenedClipboard opened;
  EmptyClipboard();  // ends the previous offer: WM_DESTROYCLIPBOARD comes back here
  text_ = text;
  SetClipboardData(CF_TEXT, nullptr);
  offered_ = true;
  SetPrivacyFormats();
}

// Retried while another program holds the clipboard for a moment; the messages sent to the
// program meanwhile are served, since the holder may be waiting on one of them.
bool Win32TextClipboard::Open() {
  return RetryFor(clock_, kOpenWithinMs, kOpenRetryMs,
                  [this] { return OpenClipboard(window_) != FALSE; });
}

// The clipboard is open: the program asking for the text has opened it.
void Win32TextClipboard::Render() {
  SetText(text_);
  offered_ = false;
}

void Win32TextClipboard::RenderAllFormats() {
  if (!offered_ || !Open()) return;
  OpenedClipboard opened;
  if (GetClipboardOwner() == window_) Render();
  offered_ = false;
}

LRESULT CALLBACK Win32TextClipboard::WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
  auto* self = reinterpret_cast<Win32TextClipboard*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (self) {
    switch (message) {
      case WM_RENDERFORMAT:
        if (wParam == CF_TEXT) self->Render();
        return 0;
      case WM_RENDERALLFORMATS:
        self->RenderAllFormats();
        return 0;
      case WM_DESTROYCLIPBOARD:
        self->offered_ = false;
        return 0;
    }
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

#include "platform/win32_text_clipboard.h"

#include <cstring>
#include <stdexcept>

#include "base/scope_exit.h"
#include "base/unique_handle.h"
#include "base/user_error.h"
#include "platform/waiting.h"

namespace {

constexpr char kWindowClass[] = "StrokewrightClipboardOwner";

// Moveable global memory holding a copy of some bytes, freed unless the clipboard takes it.
class GlobalData {
 public:
  GlobalData(const void* bytes, size_t size) : memory_(GlobalAlloc(GMEM_MOVEABLE, size)) {
    if (!memory_) return;
    if (void* p = GlobalLock(memory_.Get())) {
      std::memcpy(p, bytes, size);
      GlobalUnlock(memory_.Get());
    }
  }

  // Puts the data on the open clipboard; the clipboard owns the memory once it accepted it.
  void SetAs(UINT format) {
    if (memory_ && SetClipboardData(format, memory_.Get())) memory_.Release();
  }

 private:
  UniqueHandle<NullHandleTraits<HGLOBAL, &GlobalFree>> memory_;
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

}  // namespace

Win32TextClipboard::Win32TextClipboard(Clock& clock)
    : clock_(clock), window_(kWindowClass, *this) {}

void Win32TextClipboard::Put(const std::string& text) {
  // A target that never pastes delays the run by this much but cannot hold it up.
  WaitUntil(clock_, kTakenWithinMs, [this] { return !offered_; });
  if (!Open()) throw UserError("Cannot open clipboard");
  const ScopeExit closeClipboard(&CloseClipboard);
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
                  [this] { return OpenClipboard(window_.Handle()) != FALSE; });
}

// The clipboard is open: the program asking for the text has opened it.
void Win32TextClipboard::Render() {
  SetText(text_);
  offered_ = false;
}

void Win32TextClipboard::RenderAllFormats() {
  if (!offered_ || !Open()) return;
  const ScopeExit closeClipboard(&CloseClipboard);
  if (GetClipboardOwner() == window_.Handle()) Render();
  offered_ = false;
}

LRESULT Win32TextClipboard::WindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_RENDERFORMAT:
      if (wParam == CF_TEXT) Render();
      return 0;
    case WM_RENDERALLFORMATS:
      RenderAllFormats();
      return 0;
    case WM_DESTROYCLIPBOARD:
      offered_ = false;
      return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

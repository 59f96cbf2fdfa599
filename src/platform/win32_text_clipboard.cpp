#include "platform/win32_text_clipboard.h"

#include <cstring>
#include <stdexcept>

#include "base/scope_exit.h"
#include "base/unique_handle.h"
#include "base/user_error.h"
#include "platform/waiting.h"
#include "platform/win32_text.h"

namespace {

constexpr char kWindowClass[] = "StrokewrightClipboardOwner";

// The text's formats, Unicode first: a program that can take either takes the first it finds.
constexpr UINT kFormats[] = {CF_UNICODETEXT, CF_TEXT};
constexpr unsigned kAllFormats = 3;

constexpr unsigned FormatBit(UINT format) {
  return format == CF_UNICODETEXT ? 1 : 2;
}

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

// The text as the format asks for it, with its terminating zero: UTF-16, where broken UTF-8
// has become U+FFFD, or the ANSI code page, where each UTF-16 unit it lacks becomes "?" rather
// than a letter that looks like it.
void SetText(const std::string& text, UINT format) {
  const std::wstring wide = Wide(text);
  if (format == CF_UNICODETEXT) {
    GlobalData(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t)).SetAs(CF_UNICODETEXT);
    return;
  }
  const auto convert = [&](char* ansi, int size) {
    return WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, ansi, size, nullptr,
                               nullptr);
  };
  const int size = convert(nullptr, 0);
  if (size <= 0) return;
  std::string ansi(static_cast<size_t>(size), '\0');
  convert(ansi.data(), size);
  GlobalData(ansi.data(), ansi.size()).SetAs(CF_TEXT);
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
  for (const UINT format : kFormats) SetClipboardData(format, nullptr);
  offered_ = true;
  unrendered_ = kAllFormats;
  SetPrivacyFormats();
}

// Retried while another program holds the clipboard for a moment; the messages sent to the
// program meanwhile are served, since the holder may be waiting on one of them.
bool Win32TextClipboard::Open() {
  return RetryFor(clock_, kOpenWithinMs, kOpenRetryMs,
                  [this] { return OpenClipboard(window_.Handle()) != FALSE; });
}

// The clipboard is open: the program asking for the text has opened it. The text stays, for a
// program that asks for the other format later.
void Win32TextClipboard::Render(UINT format) {
  SetText(text_, format);
  offered_ = false;
  unrendered_ &= ~FormatBit(format);
}

// Each format that no program has asked for yet.
void Win32TextClipboard::RenderAllFormats() {
  if (unrendered_ == 0 || !Open()) return;
  const ScopeExit closeClipboard(&CloseClipboard);
  if (GetClipboardOwner() == window_.Handle()) {
    for (const UINT format : kFormats) {
      if (unrendered_ & FormatBit(format)) Render(format);
    }
  }
  offered_ = false;
  unrendered_ = 0;
}

LRESULT Win32TextClipboard::WindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_RENDERFORMAT:
      if (wParam == CF_UNICODETEXT || wParam == CF_TEXT) Render(static_cast<UINT>(wParam));
      return 0;
    case WM_RENDERALLFORMATS:
      RenderAllFormats();
      return 0;
    case WM_DESTROYCLIPBOARD:
      offered_ = false;
      unrendered_ = 0;
      return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

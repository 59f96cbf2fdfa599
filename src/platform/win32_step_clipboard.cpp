#include "platform/win32_step_clipboard.h"

#include <cstring>
#include <cwchar>

#include "base/scope_exit.h"
#include "base/throw_user_error.h"
#include "base/unique_handle.h"
#include "platform/waiting.h"
#include "platform/win32_ansi_code_page.h"
#include "platform/win32_clock.h"
#include "platform/win32_text.h"

namespace {

// As long as a text step retries a clipboard that another program holds for a moment.
constexpr uint32_t kOpenWithinMs = 1000;
constexpr uint32_t kOpenRetryMs = 10;

using GlobalMemory = UniqueHandle<NullHandleTraits<HGLOBAL, &GlobalFree>>;

// Moveable global memory holding a copy of size bytes; throws when the system has none. A
// block of no bytes would be one already discarded, which cannot be locked: it takes one.
GlobalMemory GlobalCopy(const void* bytes, size_t size) {
  GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, size > 0 ? size : 1));
  void* p = memory ? GlobalLock(memory.Get()) : nullptr;
  if (!p) ThrowUserError("Not enough memory to copy the steps");
  std::memcpy(p, bytes, size);
  GlobalUnlock(memory.Get());
  return memory;
}

// The clipboard opened for owner, retried while another program holds it; the messages sent
// to the program meanwhile are served, since the holder may be waiting on one of them.
void OpenFor(HWND owner) {
  Win32Clock clock;
  if (!RetryFor(clock, kOpenWithinMs, kOpenRetryMs,
                [owner] { return OpenClipboard(owner) != FALSE; }))
    ThrowUserError("Cannot open clipboard");
}

// The bytes of a block of the clipboard, at most its size: a program may hand over a block
// larger than its data, and a text ends at its terminating zero.
class LockedBlock {
 public:
  explicit LockedBlock(HANDLE block)
      : block_(block), size_(GlobalSize(block)), data_(GlobalLock(block)) {
    if (size_ > kMaxStepClipboardBytes) {
      if (data_) GlobalUnlock(block_);
      ThrowUserError("The clipboard holds more than Strokewright pastes at once (64 MB)");
    }
  }
  ~LockedBlock() {
    if (data_) GlobalUnlock(block_);
  }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;

  const void* Data() const { return data_; }
  size_t Size() const { return data_ ? size_ : 0; }

 private:
  HANDLE block_;
  size_t size_;
  const void* data_;
};

std::optional<std::string> BytesOf(UINT format) {
  HANDLE block = GetClipboardData(format);
  if (!block) return std::nullopt;
  const LockedBlock locked(block);
  return std::string(static_cast<const char*>(locked.Data()), locked.Size());
}

std::optional<std::string> TextOf() {
  if (HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
    const LockedBlock locked(block);
    const auto* wide = static_cast<const wchar_t*>(locked.Data());
    return Utf8(std::wstring_view(wide, wide ? wcsnlen(wide, locked.Size() / 2) : 0));
  }
  if (HANDLE block = GetClipboardData(CF_TEXT)) {
    const LockedBlock locked(block);
    const std::string_view ansi(static_cast<const char*>(locked.Data()), locked.Size());
    return Win32AnsiCodePage().FromAnsi(ansi.substr(0, ansi.find('\0')));
  }
  return std::nullopt;
}

}  // namespace

UINT StepsClipboardFormat() {
  static const UINT format = RegisterClipboardFormatW(L"Strokewright Steps");
  return format;
}

void PutSteps(HWND owner, const std::string& privateBytes, const std::string& text) {
  const std::wstring wide = Wide(text);
  const size_t wideBytes = (wide.size() + 1) * sizeof(wchar_t);
  if (privateBytes.size() > kMaxStepClipboardBytes || wideBytes > kMaxStepClipboardBytes)
    ThrowUserError("Too many steps to copy at once: the clipboard takes at most 64 MB of them");
  GlobalMemory steps = GlobalCopy(privateBytes.data(), privateBytes.size());
  GlobalMemory unicode = GlobalCopy(wide.c_str(), wideBytes);
  OpenFor(owner);
  const ScopeExit closeClipboard(&CloseClipboard);
  EmptyClipboard();
  // The clipboard owns a block once it has taken it.
  bool taken = false;
  if (SetClipboardData(StepsClipboardFormat(), steps.Get())) {
    steps.Release();
    taken = true;
  }
  if (SetClipboardData(CF_UNICODETEXT, unicode.Get())) {
    unicode.Release();
    taken = true;
  }
  if (!taken) ThrowUserError("Cannot put the steps on the clipboard");
}

ClipboardSteps ReadClipboardSteps(HWND owner) {
  OpenFor(owner);
  const ScopeExit closeClipboard(&CloseClipboard);
  return {BytesOf(StepsClipboardFormat()), TextOf()};
}

bool ClipboardHasPaste() {
  return IsClipboardFormatAvailable(StepsClipboardFormat()) ||
         IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_TEXT);
}

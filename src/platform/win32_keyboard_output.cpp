#include "platform/win32_keyboard_output.h"

#include <cstring>
#include <stdexcept>

namespace {

// The clipboard is open for the lifetime of one object.
class ClipboardScope {
 public:
  explicit ClipboardScope(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
  ~ClipboardScope() {
    if (open_) CloseClipboard();
  }
  ClipboardScope(const ClipboardScope&) = delete;
  ClipboardScope& operator=(const ClipboardScope&) = delete;
  bool IsOpen() const { return open_; }

 private:
  bool open_;
};

// Moveable global memory, freed unless handed over to the clipboard.
class GlobalText {
 public:
  explicit GlobalText(const std::string& text)
      : handle_(GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
    if (!handle_) return;
    if (void* p = GlobalLock(handle_)) {
      std::memcpy(p, text.c_str(), text.size() + 1);
      GlobalUnlock(handle_);
    }
  }
  ~GlobalText() {
    if (handle_) GlobalFree(handle_);
  }
  GlobalText(const GlobalText&) = delete;
  GlobalText& operator=(const GlobalText&) = delete;
  HGLOBAL Get() const { return handle_; }
  void Release() { handle_ = nullptr; }

 private:
  HGLOBAL handle_;
};

}  // namespace

void Win32KeyboardOutput::Inject(uint8_t vk, uint8_t flags) {
  const BYTE scan = static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC) & 0xFF);
  keybd_event(vk, scan, flags, 0);
}

int16_t Win32KeyboardOutput::KeyScan(char ch) {
  return VkKeyScanA(ch);
}

void Win32KeyboardOutput::SetClipboardText(const std::string& text) {
  ClipboardScope clipboard(owner_);
  if (!clipboard.IsOpen()) throw std::runtime_error("Cannot open clipboard");
  EmptyClipboard();
  GlobalText data(text);
  // The clipboard owns the memory only once it has accepted it.
  if (data.Get() && SetClipboardData(CF_TEXT, data.Get())) data.Release();
}

void Win32KeyboardOutput::Sleep(uint32_t milliseconds) {
  ::Sleep(milliseconds);
}

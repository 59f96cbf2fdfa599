#include "ui/edit.h"

#include <cwchar>

namespace ui {

namespace {

// The characters of the clipboard's text as an edit pastes it (Unicode, which the system makes
// from any text format); 0 when there is none or the clipboard cannot be opened now.
size_t ClipboardTextLength(HWND owner) {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return 0;
  size_t length = 0;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
      length = wcsnlen(text, GlobalSize(data) / sizeof(wchar_t));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return length;
}

}  // namespace

Edit::Edit(WinControl& parent)
    : Edit(parent, WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE) {}

Edit::Edit(WinControl& parent, DWORD style, DWORD exStyle) : WinControl(&parent) {
  CreateSystemWindow("EDIT", style, exStyle);
  SetBackColor(kWindowBackground);
}

// A window made with its text starts unmodified.
void Edit::SetText(const std::string& text) {
  SetHandleText(text);
  if (HandleAllocated()) SendMessageA(Handle(), EM_SETMODIFY, FALSE, 0);
}

void Edit::SetMaxLength(int length) {
  if (HandleAllocated())
    SendMessageA(Handle(), EM_LIMITTEXT, length, 0);
  else
    maxLength_ = length;
}

int Edit::MaxLength() const {
  if (!HandleAllocated()) return maxLength_.value_or(0);
  return static_cast<int>(SendMessageA(Handle(), EM_GETLIMITTEXT, 0, 0));
}

bool Edit::PasteTooLong() const {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  const auto kept = static_cast<size_t>(GetWindowTextLengthW(Handle())) - (end - start);
  const auto limit = static_cast<size_t>(static_cast<unsigned>(MaxLength()));
  return kept + ClipboardTextLength(Handle()) > limit;
}

void Edit::HandleCreated() {
  WinControl::HandleCreated();
  if (maxLength_) SendMessageA(Handle(), EM_LIMITTEXT, *maxLength_, 0);
}

void Edit::SelectAll() {
  SendMessageA(Handle(), EM_SETSEL, 0, -1);
}

bool Edit::Modified() const {
  return HandleAllocated() && SendMessageA(Handle(), EM_GETMODIFY, 0, 0) != 0;
}

void Edit::Focus() {
  SetFocus(Handle());
}

bool Edit::Focused() const {
  return HandleAllocated() && GetFocus() == Handle();
}

LRESULT Edit::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR:
      if (OnKeyPress) {
        char key = static_cast<char>(wParam);
        OnKeyPress(key);
        if (key == 0) return 0;
        wParam = static_cast<unsigned char>(key);
      }
      break;
    case WM_KEYDOWN:
      if (OnKeyDown) {
        auto key = static_cast<WORD>(wParam);
        OnKeyDown(key);
        if (key == 0) return 0;
      }
      break;
    case WM_PASTE:
      if (OnTooLong && PasteTooLong()) {
        OnTooLong();
        return 0;
      }
      break;
    case WM_SETFOCUS: {
      const LRESULT result = WinControl::OnMessage(message, wParam, lParam);
      if (OnEnter) OnEnter();
      return result;
    }
    case WM_KILLFOCUS: {
      const LRESULT result = WinControl::OnMessage(message, wParam, lParam);
      if (OnExit) OnExit();
      return result;
    }
  }
  return WinControl::OnMessage(message, wParam, lParam);
}

// A disabled or read-only edit asks with WM_CTLCOLORSTATIC, an enabled one with
// WM_CTLCOLOREDIT.
bool Edit::OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message == WM_COMMAND && HIWORD(wParam) == EN_MAXTEXT && OnTooLong) {
    OnTooLong();
    result = 0;
    return true;
  }
  if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC) return false;
  result = colors_.Apply(reinterpret_cast<HDC>(wParam), ToColorRef(Font().color),
                         ToColorRef(BackColor()));
  return true;
}

}  // namespace ui

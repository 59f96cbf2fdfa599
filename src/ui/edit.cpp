#include "ui/edit.h"

namespace ui {

Edit::Edit(WinControl& parent)
    : Edit(parent, WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE) {}

Edit::Edit(WinControl& parent, DWORD style, DWORD exStyle) : WinControl(&parent) {
  CreateSystemWindow("EDIT", style, exStyle);
  SetBackColor(kWindowBackground);
}

Edit::~Edit() = default;

// A window made with its text starts unmodified.
void Edit::SetText(const std::string& text) {
  SetHandleText(text);
  if (HandleAllocated()) SendMessageW(Handle(), EM_SETMODIFY, FALSE, 0);
}

void Edit::SetMaxLength(int length) {
  if (HandleAllocated())
    SendMessageW(Handle(), EM_LIMITTEXT, length, 0);
  else
    maxLength_ = length;
}

// The system cuts a paste at the limit and says so (EN_MAXTEXT) while it pastes: such a paste
// is undone, so that the text is as it was, and OnTooLong raised once the system is done.
inline LRESULT Edit::PasteWhole(WPARAM wParam, LPARAM lParam) {
  pasting_ = true;
  cut_ = false;
  const LRESULT result = WinControl::OnMessage(WM_PASTE, wParam, lParam);
  pasting_ = false;
  if (cut_) {
    SendMessageW(Handle(), EM_UNDO, 0, 0);
    OnTooLong();
  }
  return result;
}

void Edit::HandleCreated() {
  WinControl::HandleCreated();
  if (maxLength_) SendMessageW(Handle(), EM_LIMITTEXT, *maxLength_, 0);
}

void Edit::SelectAll() {
  SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

bool Edit::Modified() const {
  return HandleAllocated() && SendMessageW(Handle(), EM_GETMODIFY, 0, 0) != 0;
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
        char32_t key = static_cast<char32_t>(wParam);
        OnKeyPress(key);
        if (key == 0) return 0;
        wParam = key;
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
      if (OnTooLong) return PasteWhole(wParam, lParam);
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
    if (pasting_)
      cut_ = true;
    else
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

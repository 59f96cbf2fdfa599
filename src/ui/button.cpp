/*
 * Wraps the system push button: a press comes back as a reflected WM_COMMAND and ends in OnClick.
 */
#include "ui/button.h"

namespace ui {

Button::Button(WinControl& parent) : WinControl(&parent) {
  CreateSystemWindow("BUTTON", WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON, 0);
}

void Button::Click() {
  SendMessageW(Handle(), BM_CLICK, 0, 0);
}

void Button::SetDefaultLook(bool isDefault) {
  default_ = isDefault;
  if (HandleAllocated())
    SendMessageW(Handle(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void Button::CreationStyles(DWORD& style, DWORD& exStyle) const {
  WinControl::CreationStyles(style, exStyle);
  // The kinds of button are numbers within BS_TYPEMASK, not separate flags, so the old kind is
  // cleared first.
  if (default_) style = (style & ~BS_TYPEMASK) | BS_DEFPUSHBUTTON;
}

bool Button::OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
  if (OnClick) OnClick();
  result = 0;
  return true;
}

}  // namespace ui

#include "ui/button.h"

#include <vector>

namespace ui {

Button::Button(WinControl& parent) : WinControl(&parent) {
  CreateSystemWindow("BUTTON", WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON, 0);
}

std::string Button::Caption() const {
  const int length = GetWindowTextLengthA(Handle());
  std::vector<char> text(length + 1);
  GetWindowTextA(Handle(), text.data(), length + 1);
  return text.data();
}

void Button::SetCaption(const std::string& caption) {
  SetWindowTextA(Handle(), caption.c_str());
}

void Button::Click() {
  SendMessageA(Handle(), BM_CLICK, 0, 0);
}

bool Button::OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
  if (OnClick) OnClick();
  result = 0;
  return true;
}

}  // namespace ui

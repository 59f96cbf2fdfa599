#include "ui/check_box.h"

namespace ui {

CheckBox::CheckBox(WinControl& parent) : WinControl(&parent) {
  CreateSystemWindow("BUTTON", WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_AUTOCHECKBOX, 0);
}

CheckBox::~CheckBox() = default;

// The window's state, which a click changes; the kept one while there is no window.
bool CheckBox::Checked() const {
  if (!HandleAllocated()) return checked_;
  return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::SetChecked(bool checked) {
  checked_ = checked;
  if (HandleAllocated())
    SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBox::HandleCreated() {
  WinControl::HandleCreated();
  if (checked_) SendMessageW(Handle(), BM_SETCHECK, BST_CHECKED, 0);
}

void CheckBox::Click() {
  SendMessageW(Handle(), BM_CLICK, 0, 0);
}

bool CheckBox::OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
    // The caption lies on the parent's colour.
    result = colors_.Apply(reinterpret_cast<HDC>(wParam), ToColorRef(Font().color),
                           ToColorRef(BackColor()));
    return true;
  }
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
  if (OnClick) OnClick();
  result = 0;
  return true;
}

}  // namespace ui

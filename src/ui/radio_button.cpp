/*
 * Runs a radio group by hand: focus and clicks both go through SetChecked, which sets this button
 * and clears its siblings through StoreCheck. The state is kept in checked_ and, once there is a
 * window, in the window too, which Checked then asks.
 */
#include "ui/radio_button.h"

namespace ui {

RadioButton::RadioButton(WinControl& parent) : WinControl(&parent) {
  // Not BS_AUTORADIOBUTTON: the group is the parent's radio buttons, checked by this class.
  CreateSystemWindow("BUTTON", WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_RADIOBUTTON, 0);
}

RadioButton::~RadioButton() = default;

bool RadioButton::Checked() const {
  if (!HandleAllocated()) return checked_;
  return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void RadioButton::SetChecked(bool checked) {
  StoreCheck(checked);
  // Clearing a button leaves its siblings alone, so a group can have none checked.
  if (!checked) return;
  for (Control* sibling : Parent()->Controls()) {
    RadioButton* radio = sibling->AsRadioButton();
    if (radio && radio != this) radio->StoreCheck(false);
  }
}

void RadioButton::StoreCheck(bool checked) {
  checked_ = checked;
  if (HandleAllocated())
    SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void RadioButton::HandleCreated() {
  WinControl::HandleCreated();
  // A check stored before the window existed is put on it now.
  if (checked_) SendMessageW(Handle(), BM_SETCHECK, BST_CHECKED, 0);
}

LRESULT RadioButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETFOCUS) {
    const LRESULT result = WinControl::OnMessage(message, wParam, lParam);
    // The check is set before OnEnter, so the handler sees the new state.
    SetChecked(true);
    if (OnEnter) OnEnter();
    return result;
  }
  return WinControl::OnMessage(message, wParam, lParam);
}

bool RadioButton::OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
    // The caption lies on the parent's colour.
    result = colors_.Apply(reinterpret_cast<HDC>(wParam), ToColorRef(Font().color),
                           ToColorRef(BackColor()));
    return true;
  }
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
  // A button that already has the focus gets no WM_SETFOCUS from a click, so the click checks it
  // as well.
  SetChecked(true);
  if (OnClick) OnClick();
  result = 0;
  return true;
}

}  // namespace ui

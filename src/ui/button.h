// A system push button. Its click arrives as OnClick; it is never a dialog's default or
// cancel button, so Enter and Esc do not press it unless a form says otherwise.
#pragma once

#include <windows.h>

#include <string>

#include "ui/win_control.h"

namespace ui {

class Button : public WinControl {
 public:
  explicit Button(WinControl& parent);

  std::string Caption() const { return HandleText(); }
  // "&" marks the access key, as in "&Ok".
  void SetCaption(const std::string& caption) { SetHandleText(caption); }

  // Clicks the button as a user would; OnClick runs before this returns.
  void Click();

 protected:
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace ui

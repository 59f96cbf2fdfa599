// A system push button. Its click arrives as OnClick. It is no form's default or cancel
// button unless the form makes it its default (Form::SetDefaultButton), so Enter and Esc do
// not press it.
#pragma once

#include <windows.h>

#include <string>

#include "ui/win_control.h"

namespace ui {

class Button : public WinControl {
 public:
  explicit Button(WinControl& parent);

  std::string Caption() const { return HandleText(); }
  std::string ShownCaption() const override { return Caption(); }
  // "&" marks the access key, as in "&Ok".
  void SetCaption(const std::string& caption) { SetHandleText(caption); }

  // Clicks the button as a user would; OnClick runs before this returns.
  void Click();

  // The default button's look: a heavier frame.
  void SetDefaultLook(bool isDefault);

 protected:
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void CreationStyles(DWORD& style, DWORD& exStyle) const override;

 private:
  bool default_ = false;
};

}  // namespace ui

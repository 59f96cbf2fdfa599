// A system check box: a click or the space bar toggles it and raises OnClick.
#pragma once

#include <windows.h>

#include <string>

#include "ui/control_colors.h"
#include "ui/win_control.h"

namespace ui {

class CheckBox : public WinControl {
 public:
  explicit CheckBox(WinControl& parent);
  // Out of line: the files that destroy one share a single copy of it.
  ~CheckBox() override;

  std::string Caption() const { return HandleText(); }
  std::string ShownCaption() const override { return Caption(); }
  // "&" marks the access key.
  void SetCaption(const std::string& caption) { SetHandleText(caption); }

  bool Checked() const;
  // Sets the mark without raising OnClick.
  void SetChecked(bool checked);

  // Clicks the box as a user would; OnClick runs before this returns.
  void Click();

 protected:
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void HandleCreated() override;

 private:
  ControlColors colors_;
  bool checked_ = false;
};

}  // namespace ui

// A system radio button. The radio buttons of one parent form a group: checking one unchecks
// the others. A radio button checks itself when it takes the focus, by a click or by the
// keyboard, and raises OnEnter; a click raises OnClick too.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "ui/control_colors.h"
#include "ui/win_control.h"

namespace ui {

class RadioButton : public WinControl {
 public:
  explicit RadioButton(WinControl& parent);
  // Out of line: the files that destroy one share a single copy of it.
  ~RadioButton() override;

  RadioButton* AsRadioButton() override { return this; }

  std::string Caption() const { return HandleText(); }
  void SetCaption(const std::string& caption) { SetHandleText(caption); }
  std::string ShownCaption() const override { return Caption(); }

  bool Checked() const;
  void SetChecked(bool checked);

  void Focus() { SetFocus(Handle()); }
  bool Focused() const { return HandleAllocated() && GetFocus() == Handle(); }

  std::function<void()> OnEnter;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void HandleCreated() override;

 private:
  // Checks or clears this button alone.
  void StoreCheck(bool checked);

  ControlColors colors_;
  bool checked_ = false;
};

}  // namespace ui

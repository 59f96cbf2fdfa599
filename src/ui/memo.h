// A multi-line edit: a sunken field with a vertical scroll bar whose lines wrap at its right
// edge. Unless it wants returns, Enter starts no new line (Ctrl+Enter still does), so that
// Enter stays the form's; its text keeps its line breaks as CR LF pairs.
#pragma once

#include <windows.h>

#include "ui/edit.h"

namespace ui {

class Memo : public Edit {
 public:
  explicit Memo(WinControl& parent);

  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool want) { wantReturns_ = want; }

  void Clear() { SetText(""); }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool wantReturns_ = false;
};

}  // namespace ui

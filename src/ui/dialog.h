// A dialog of the program: a form in the dialog frame, its content on top and its Ok and
// Cancel buttons in a row below, from the left edge. Ok closes it with mrOk once CheckOk lets
// it, Cancel with mrCancel, as the title bar's close box does. A dialog is asked through a
// typed call of its own, arguments in and a result out, which shows it with Confirmed.
#pragma once

#include <string>

#include "ui/button.h"
#include "ui/form.h"

namespace ui {

// Where the Ok and Cancel buttons sit, in 96-DPI pixels: both at top and width x height, Ok
// at the left edge and Cancel at cancelLeft.
struct ButtonRow {
  int top = 0;
  int width = 88;
  int cancelLeft = 104;
  int height = 25;
  const char* okCaption = "Ok";
  const char* cancelCaption = "Cancel";
};

class Dialog : public Form {
 public:
  // The dialog frame (Form::SetDialogFrame) with this caption and client size.
  Dialog(const std::string& className, const std::string& caption, int clientWidth,
         int clientHeight);

  // Ok: CheckOk, then mrOk when it passed. Cancel: mrCancel.
  void BtnOkClick() {
    if (CheckOk()) SetModalResult(mrOk);
  }
  void BtnCancelClick() { SetModalResult(mrCancel); }

 protected:
  // Places ok and cancel as row says, captions them and makes them the dialog's Ok and
  // Cancel. Both are the dialog's own buttons; their tab order is the order they were made in.
  void SetButtonRow(Button& ok, Button& cancel, const ButtonRow& row);
  // Ok's check before the dialog closes; false keeps it open, once the user has been told why.
  virtual bool CheckOk() { return true; }
  // Shows the dialog modally: true when it closed by Ok.
  bool Confirmed() { return ShowModal() == mrOk; }
};

}  // namespace ui

// The Set Text dialog FmText: a memo for the text of a text step, with Ok and Cancel. The
// editor's Text command empties the memo, gives the dialog the grid's font and shows it
// modally; on Ok the memo's whole text becomes the step's value, which it holds whole up to
// the most that a cell holds; a longer text is refused with a message, never cut. Enter and
// Esc close nothing; whichever way it closes, the memo has the focus when it opens next.
#pragma once

#include "ui/button.h"
#include "ui/form.h"
#include "ui/memo.h"
#include "ui/panel.h"

class TFmText : public ui::Form {
 public:
  static constexpr int kClientWidth = 540;
  static constexpr int kClientHeight = 361;

  TFmText();

  void FormClose();
  // A paste or typing that the memo's limit refuses: throws the message that says so.
  void MemoTextTooLong();
  void BtnOkClick();
  void BtnCancelClick();

  // In tab order.
  ui::Panel Panel1;
  ui::Memo MemoText;
  ui::Button BtnOk;
  ui::Button BtnCancel;

 private:
  void Layout();
};

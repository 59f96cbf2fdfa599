#include "ui/dialog.h"

namespace ui {

Dialog::Dialog(const std::string& className, const std::string& caption, int clientWidth,
               int clientHeight)
    : Form(className) {
  SetDialogFrame(caption, clientWidth, clientHeight);
}

void Dialog::SetButtonRow(Button& ok, Button& cancel, const ButtonRow& row) {
  // One kind of handler for both buttons, so that the program holds its code once.
  const auto handler = [this](bool isOk) {
    return [this, isOk] { isOk ? BtnOkClick() : BtnCancelClick(); };
  };
  ok.SetBounds(0, row.top, row.width, row.height);
  ok.SetCaption(row.okCaption);
  ok.OnClick = handler(true);
  cancel.SetBounds(row.cancelLeft, row.top, row.width, row.height);
  cancel.SetCaption(row.cancelCaption);
  cancel.OnClick = handler(false);
}

}  // namespace ui

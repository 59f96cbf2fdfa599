#include "editor/text_window.h"

#include <stdexcept>
#include <string>

#include "group/group_layout.h"

namespace {

FontInfo ButtonFont() {
  FontInfo font;
  font.height = -13;
  return font;
}

}  // namespace

TFmText::TFmText()
    : ui::Form("TFmText"), Panel1(*this), MemoText(Panel1), BtnOk(*this), BtnCancel(*this) {
  Layout();
  OnClose = [this] { FormClose(); };
  MemoText.OnTooLong = [this] { MemoTextTooLong(); };
  BtnOk.OnClick = [this] { BtnOkClick(); };
  BtnCancel.OnClick = [this] { BtnCancelClick(); };
}

void TFmText::Layout() {
  SetDialogFrame("Set Text", kClientWidth, kClientHeight);

  Panel1.SetDialogBevels();
  Panel1.SetSize(kClientWidth, 312);
  Panel1.SetAlign(ui::Alignment::kTop);
  MemoText.SetBounds(12, 12, 516, 287);
  // The EDIT control's own limit (30,000 characters under Wine, about 32 K on Windows) would
  // cut a longer paste without a word.
  MemoText.SetMaxLength(kMaxCellLength);

  // The buttons keep their own font when the dialog takes the grid's.
  BtnOk.SetFont(ButtonFont());
  BtnOk.SetBounds(0, 328, 89, 25);
  BtnOk.SetCaption("Ok");
  BtnCancel.SetFont(ButtonFont());
  BtnCancel.SetBounds(104, 328, 89, 25);
  BtnCancel.SetCaption("Cancel");
}

void TFmText::FormClose() {
  MemoText.Focus();
}

void TFmText::MemoTextTooLong() {
  throw std::runtime_error("This text is too long.");
}

void TFmText::BtnOkClick() {
  SetModalResult(ui::mrOk);
}

void TFmText::BtnCancelClick() {
  SetModalResult(ui::mrCancel);
}

#include "editor/text_window.h"

#include <stdexcept>
#include <string>

#include "base/user_error.h"
#include "group/group_layout.h"

namespace {

FontInfo ButtonFont() {
  FontInfo font;
  font.height = -13;
  return font;
}

}  // namespace

TFmText::TFmText()
    : ui::Dialog("TFmText", "Set Text", kClientWidth, kClientHeight),
      Panel1(*this),
      MemoText(Panel1),
      BtnOk(*this),
      BtnCancel(*this) {
  Layout();
  OnClose = [this] { FormClose(); };
  MemoText.OnTooLong = [this] { MemoTextTooLong(); };
}

void TFmText::Layout() {
  Panel1.SetDialogBevels();
  Panel1.SetSize(kClientWidth, 312);
  Panel1.SetAlign(ui::Alignment::kTop);
  MemoText.SetBounds(12, 12, 516, 287);
  // The EDIT control's own limit (30,000 characters under Wine, about 32 K on Windows) would
  // cut a longer paste without a word.
  MemoText.SetMaxLength(kMaxCellLength);

  // The buttons keep their own font when the dialog takes the grid's.
  BtnOk.SetFont(ButtonFont());
  BtnCancel.SetFont(ButtonFont());
  SetButtonRow(BtnOk, BtnCancel, {.top = 328, .width = 89});
}

std::optional<std::string> TFmText::Ask(const FontInfo& font, const std::string& text) {
  SetFont(font);
  MemoText.SetText(text);
  if (!Confirmed()) return std::nullopt;
  return MemoText.Text();
}

void TFmText::FormClose() {
  MemoText.Focus();
}

void TFmText::MemoTextTooLong() {
  throw UserError("This text is too long.");
}

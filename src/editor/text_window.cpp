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

// The dialogs' text font, for the choice of Paste and Type, which keeps it when the dialog
// takes the grid's.
FontInfo ChoiceFont() {
  FontInfo font;
  font.height = -11;
  return font;
}

}  // namespace

TFmText::TFmText()
    : ui::Dialog("TFmText", "Set Text", kClientWidth, kClientHeight),
      Panel1(*this),
      MemoText(Panel1),
      BtnOk(*this),
      BtnCancel(*this),
      RadioButtonPaste(*this),
      RadioButtonType(*this) {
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

  // In the button row, centred on the buttons' height, ending where the memo ends.
  const struct {
    ui::RadioButton& radio;
    const char* caption;
    int left;
  } choices[] = {{RadioButtonPaste, "Paste", 392}, {RadioButtonType, "Type", 464}};
  for (const auto& choice : choices) {
    choice.radio.SetFont(ChoiceFont());
    choice.radio.SetBounds(choice.left, 332, 64, 17);
    choice.radio.SetCaption(choice.caption);
  }
  RadioButtonPaste.SetChecked(true);
}

std::optional<TextChoice> TFmText::Ask(const FontInfo& font, const std::string& text,
                                       TextMode mode) {
  SetFont(font);
  MemoText.SetText(text);
  (mode == TextMode::kType ? RadioButtonType : RadioButtonPaste).SetChecked(true);
  if (!Confirmed()) return std::nullopt;
  return TextChoice{MemoText.Text(),
                    RadioButtonType.Checked() ? TextMode::kType : TextMode::kPaste};
}

void TFmText::FormClose() {
  MemoText.Focus();
}

void TFmText::MemoTextTooLong() {
  throw UserError("This text is too long.");
}

// The Set Text dialog FmText: a memo for the text of a text step, the choice of how the step
// delivers it (pasted, as before, or typed as keys), and Ok and Cancel. Asked with the grid's
// font, the text to start from (the editor's Text command starts from an empty memo) and the
// choice, it answers the memo's whole text and the choice on Ok; the memo holds a text whole up
// to the most that a cell holds, and a longer text is refused with a message, never cut. Enter
// and Esc close nothing; whichever way it closes, the memo has the focus when it opens next.
#pragma once

#include <optional>
#include <string>

#include "base/font_info.h"
#include "group/text_mode.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/radio_button.h"

// What Set Text answers on Ok.
struct TextChoice {
  std::string text;
  TextMode mode = TextMode::kPaste;
};

class TFmText : public ui::Dialog {
 public:
  static constexpr int kClientWidth = 540;
  static constexpr int kClientHeight = 361;

  TFmText();

  // Shows the dialog modally in font (the memo's: the buttons keep their own) with text in
  // the memo and mode chosen. The memo's text and the chosen mode on Ok; nothing on Cancel or
  // the close box.
  std::optional<TextChoice> Ask(const FontInfo& font, const std::string& text,
                                TextMode mode = TextMode::kPaste);

  void FormClose();
  // A paste or typing that the memo's limit refuses: throws the message that says so.
  void MemoTextTooLong();

  // In tab order.
  ui::Panel Panel1;
  ui::Memo MemoText;
  ui::Button BtnOk;
  ui::Button BtnCancel;
  ui::RadioButton RadioButtonPaste;
  ui::RadioButton RadioButtonType;

 private:
  void Layout();
};

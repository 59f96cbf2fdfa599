// The Set Text dialog FmText: a memo for the text of a text step, with Ok and Cancel. Asked
// with the grid's font and the text to start from (the editor's Text command starts from an
// empty memo), it answers the memo's whole text on Ok, which it holds whole up to the most
// that a cell holds; a longer text is refused with a message, never cut. Enter and Esc close
// nothing; whichever way it closes, the memo has the focus when it opens next.
#pragma once

#include <optional>
#include <string>

#include "base/font_info.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/memo.h"
#include "ui/panel.h"

class TFmText : public ui::Dialog {
 public:
  static constexpr int kClientWidth = 540;
  static constexpr int kClientHeight = 361;

  TFmText();

  // Shows the dialog modally in font (the memo's: the buttons keep their own) with text in
  // the memo. The memo's text on Ok; nothing on Cancel or the close box.
  std::optional<std::string> Ask(const FontInfo& font, const std::string& text);

  void FormClose();
  // A paste or typing that the memo's limit refuses: throws the message that says so.
  void MemoTextTooLong();

  // In tab order.
  ui::Panel Panel1;
  ui::Memo MemoText;
  ui::Button BtnOk;
  ui::Button BtnCancel;

 private:
  void Layout();
};

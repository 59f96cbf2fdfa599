// The Set Variable dialog FmVar: the start value, the direction (Increase or Decrease) and
// the step of each direction, with Ok and Cancel. Ok checks the fields (a refusal beeps and
// moves the focus to the field, and the dialog stays open) and builds the variable cell
// VarText, which the dialog answers and the editor's Variable command adds as a step. The
// fields keep what the user left in them from one use to the next. Enter and Esc close
// nothing.
#pragma once

#include <optional>
#include <string>

#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/edit.h"
#include "ui/labeled_edit.h"
#include "ui/panel.h"
#include "ui/radio_button.h"

class TFmVar : public ui::Dialog {
 public:
  static constexpr int kClientWidth = 266;
  static constexpr int kClientHeight = 218;

  // A refused value beeps through desktop, which must outlive the dialog.
  explicit TFmVar(ui::Desktop& desktop);

  // Shows the dialog modally with the fields as the user last left them, the start text
  // selected so that typing replaces it. The variable text on Ok; nothing on Cancel or the
  // close box.
  std::optional<std::string> Ask();
  // The same with the fields that wrote cell, when a variable cell of the dialog's shape; a
  // cell of another shape leaves the fields as they were.
  std::optional<std::string> Ask(const std::string& cell);

  // The variable text of the last Ok, as typed: start "(" step ")" or start "(-" step ")".
  const std::string& VarText() const { return varText_; }

  void FormClose();
  void LabeledEditStartKeyPress(char32_t& key);
  void EditIncKeyPress(char32_t& key);
  void RadioButtonIncEnter();
  void RadioButtonDecEnter();

  // In tab order; Panel1 holds the direction and steps.
  ui::Bevel Bevel1;
  ui::LabeledEdit LabeledEditStart;
  ui::Button BtnOk;
  ui::Button BtnCancel;
  ui::Panel Panel1;
  ui::RadioButton RadioButtonInc;
  ui::Edit EditInc;
  ui::RadioButton RadioButtonDec;
  ui::Edit EditDec;

 private:
  void Layout();
  // The chosen direction's step field takes input on the window colour, the other is greyed
  // on the panel's.
  void ChooseDirection(ui::Edit& chosen, ui::Edit& other);
  // Ok's check of the fields, which builds the variable text: a refused field beeps and takes
  // the focus.
  bool CheckOk() override;

  ui::Desktop& desktop_;
  std::string varText_;
};

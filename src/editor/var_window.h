// The Set Variable dialog FmVar: the start value, the direction (Increase or Decrease) and
// the step of each direction, with Ok and Cancel. Ok checks the fields (a refusal beeps and
// moves the focus to the field, and the dialog stays open) and builds the variable spec
// VarText, which the editor's Variable command then adds as a step. The fields keep what the
// user left in them from one use to the next. Enter and Esc close nothing.
#pragma once

#include <string>

#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/desktop.h"
#include "ui/labeled_edit.h"
#include "ui/panel.h"
#include "ui/radio_button.h"

class TFmVar : public ui::Form {
 public:
  static constexpr int kClientWidth = 266;
  static constexpr int kClientHeight = 218;

  // A refused value beeps through desktop, which must outlive the dialog.
  explicit TFmVar(ui::Desktop& desktop);

  // The variable text of the last Ok, as typed: start "(" step ")" or start "(-" step ")".
  std::string VarText;

  void FormClose();
  void LabeledEditStartKeyPress(char& key);
  void EditIncKeyPress(char& key);
  void RadioButtonIncEnter();
  void RadioButtonDecEnter();
  void BtnOkClick();
  void BtnCancelClick();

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

  ui::Desktop& desktop_;
};

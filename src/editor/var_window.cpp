/*
 * Builds the Set Variable dialog and keeps the two step fields in line with the direction. Both
 * forms of Ask end in Confirmed; CheckOk passes the fields to CheckVarFields and keeps the built
 * text in varText_, which Ask then returns. The values set in Layout are just the first ones, as
 * no later use resets them.
 */
#include "editor/var_window.h"

#include <windows.h>

#include "editor/var_text.h"
#include "group/var_cell.h"

namespace {

// The radio button ends where its step field begins: wider, it would lie over the field's
// first characters.
void PlaceStep(ui::RadioButton& radio, ui::Edit& edit, int top, const char* caption) {
  radio.SetBounds(16, top + 3, 72, 17);
  radio.SetCaption(caption);
  edit.SetBounds(88, top, 118, 21);
  // Nine digits keep a step at 999999999 or less, within 32 bits.
  edit.SetMaxLength(9);
  edit.SetText("1");
}

}  // namespace

TFmVar::TFmVar(ui::Desktop& desktop)
    : ui::Dialog("TFmVar", "Set Variable", kClientWidth, kClientHeight),
      Bevel1(*this),
      LabeledEditStart(*this),
      BtnOk(*this),
      BtnCancel(*this),
      Panel1(*this),
      RadioButtonInc(Panel1),
      EditInc(Panel1),
      RadioButtonDec(Panel1),
      EditDec(Panel1),
      desktop_(desktop) {
  Layout();
  OnClose = [this] { FormClose(); };
  LabeledEditStart.OnKeyPress = [this](char32_t& key) { LabeledEditStartKeyPress(key); };
  EditInc.OnKeyPress = [this](char32_t& key) { EditIncKeyPress(key); };
  // The two step fields allow the same keys and share one handler.
  EditDec.OnKeyPress = [this](char32_t& key) { EditIncKeyPress(key); };
  // The step fields switch when a radio button is entered. Code that checks a button itself must
  // call ChooseDirection as well, as Layout and Ask do.
  RadioButtonInc.OnEnter = [this] { RadioButtonIncEnter(); };
  RadioButtonDec.OnEnter = [this] { RadioButtonDecEnter(); };
}

void TFmVar::Layout() {
  Bevel1.SetShape(ui::Bevel::Shape::kBox);
  Bevel1.SetSize(kClientWidth, 169);
  Bevel1.SetAlign(ui::Alignment::kTop);

  LabeledEditStart.SetBounds(16, 28, 233, 21);
  LabeledEditStart.SetLabelPosition(ui::LabeledEdit::LabelPosition::kAbove);
  LabeledEditStart.SetLabelCaption("Start Value (-2147483647 to 2147483647):");
  // Eleven characters just hold the longest value, -2147483647 with its sign.
  LabeledEditStart.SetMaxLength(11);
  LabeledEditStart.SetText("1");

  Panel1.SetBounds(16, 64, 233, 84);
  Panel1.SetDialogBevels();
  PlaceStep(RadioButtonInc, EditInc, 15, "Increase");
  PlaceStep(RadioButtonDec, EditDec, 47, "Decrease");
  RadioButtonInc.SetChecked(true);
  ChooseDirection(EditInc, EditDec);

  SetButtonRow(BtnOk, BtnCancel, {.top = 184});
}

std::optional<std::string> TFmVar::Ask() {
  LabeledEditStart.SelectAll();
  if (!Confirmed()) return std::nullopt;
  return varText_;
}

std::optional<std::string> TFmVar::Ask(const std::string& cell) {
  // The step field of the cell's own direction alone is filled. The cell 5(-2) puts 5 in the start
  // and 2 in EditDec, and EditInc keeps its text.
  if (const std::optional<VarCellFields> fields = FieldsOfVarCell(cell)) {
    LabeledEditStart.SetText(fields->start);
    RadioButtonInc.SetChecked(fields->increase);
    RadioButtonDec.SetChecked(!fields->increase);
    (fields->increase ? EditInc : EditDec).SetText(fields->step);
    if (fields->increase) {
      ChooseDirection(EditInc, EditDec);
    } else {
      ChooseDirection(EditDec, EditInc);
    }
  }
  return Ask();
}

void TFmVar::ChooseDirection(ui::Edit& chosen, ui::Edit& other) {
  chosen.SetEnabled(true);
  chosen.SetBackColor(ui::kWindowBackground);
  other.SetEnabled(false);
  other.SetBackColor(Panel1.BackColor());
}

void TFmVar::FormClose() {
  // The dialog object is used again, so the focus is put back for the next opening.
  LabeledEditStart.Focus();
}

void TFmVar::LabeledEditStartKeyPress(char32_t& key) {
  StartKeyFilter(key);
}

void TFmVar::EditIncKeyPress(char32_t& key) {
  StepKeyFilter(key);
}

void TFmVar::RadioButtonIncEnter() {
  ChooseDirection(EditInc, EditDec);
}

void TFmVar::RadioButtonDecEnter() {
  ChooseDirection(EditDec, EditInc);
}

bool TFmVar::CheckOk() {
  const VarFields fields{LabeledEditStart.Text(), RadioButtonInc.Checked(), EditInc.Text(),
                         EditDec.Text()};
  const VarCheck check = CheckVarFields(fields);
  // Still null after the switch only for kNone, and that case returns before the pointer is used.
  ui::Edit* refused = nullptr;
  switch (check.refused) {
    case VarField::kStart:
      refused = &LabeledEditStart;
      break;
    case VarField::kInc:
      refused = &EditInc;
      break;
    case VarField::kDec:
      refused = &EditDec;
      break;
    case VarField::kNone:
      // Changed by an accepted Ok alone, so VarText() still gives the earlier text after a refusal
      // or Cancel.
      varText_ = check.varText;
      return true;
  }
  desktop_.Beep();
  refused->Focus();
  return false;
}

#include "hotkeys/hotkey_window.h"

#include <windows.h>

#include <vector>

#include "ui/color.h"

namespace {

// The modifiers of the boxes, in their order, and their captions.
constexpr UINT kBoxModifiers[] = {MOD_CONTROL, MOD_ALT, MOD_SHIFT, MOD_WIN};
constexpr const char* kBoxCaptions[] = {"Ctrl", "Alt", "Shift", "Win"};
// Each box's left edge and width: the box, a gap and the caption, with a little room at 144
// and 192 DPI, where a face's text is not quite its 96-DPI width times the scale.
constexpr int kBoxLefts[] = {220, 268, 312, 366};
constexpr int kBoxWidths[] = {44, 40, 50, 44};
constexpr int kBoxHeight = 17;
// From a list's top to its boxes' top: the boxes on the middle line of the list's field.
constexpr int kBoxDrop = 3;

void PlaceList(ui::ComboBox& list, int top) {
  FontInfo font;
  font.height = -13;
  font.color = ui::kRed;
  list.SetFont(font);
  std::vector<std::string> names;
  for (int i = 0; i < HotkeyItemCount(); ++i) names.push_back(std::string(HotkeyItemName(i)));
  list.SetItems(names);
  list.SetBounds(12, top, 197, list.Height());
  list.SetItemHeight(16);
  list.SetDropDownCount(20);
}

void PlaceCaption(ui::Label& label, int top, const char* caption) {
  label.SetFontColor(ui::kBlack);
  label.SetCaption(caption);
  label.SetPosition(12, top);
}

}  // namespace

TFmHotKey::TFmHotKey(RunState& runState, HotkeyPort& hotkeys, HotkeyLabels& labels)
    : ui::Dialog("TFmHotKey", "Set Hotkey", kClientWidth, kClientHeight),
      Panel2(*this),
      Label2(Panel2),
      ComboBoxAll(Panel2),
      CheckCtrlAll(Panel2),
      CheckAltAll(Panel2),
      CheckShiftAll(Panel2),
      CheckWinAll(Panel2),
      Label1(Panel2),
      ComboBoxOne(Panel2),
      CheckCtrlOne(Panel2),
      CheckAltOne(Panel2),
      CheckShiftOne(Panel2),
      CheckWinOne(Panel2),
      BtnOk(*this),
      BtnCancel(*this),
      hotkey1Boxes_{&CheckCtrlAll, &CheckAltAll, &CheckShiftAll, &CheckWinAll},
      hotkey2Boxes_{&CheckCtrlOne, &CheckAltOne, &CheckShiftOne, &CheckWinOne},
      choice_(runState, hotkeys, labels, errorBox_) {
  Layout();

  OnCreate = [this] { FormCreate(); };
  ComboBoxAll.OnChange = [this] { ComboBoxChange(); };
  ComboBoxOne.OnChange = [this] { ComboBoxChange(); };
  for (const ModifierBoxes* boxes : {&hotkey1Boxes_, &hotkey2Boxes_})
    for (ui::CheckBox* box : *boxes) box->OnClick = [this] { ComboBoxChange(); };
  // However the dialog closes, the lists keep their picks and the run names them.
  OnClose = [this] { ComboBoxChange(); };
}

void TFmHotKey::Layout() {
  Panel2.SetBounds(0, 0, kClientWidth, 121);
  Panel2.SetDialogBevels();
  PlaceCaption(Label2, 12, "Hotkey1 (Make all keystrokes):");
  PlaceList(ComboBoxAll, 28);
  PlaceBoxes(hotkey1Boxes_, 28);
  PlaceCaption(Label1, 62, "Hotkey2 (Make a group of keystrokes):");
  PlaceList(ComboBoxOne, 77);
  PlaceBoxes(hotkey2Boxes_, 77);
  SetButtonRow(
      BtnOk, BtnCancel,
      {.top = 136, .width = 81, .cancelLeft = 96, .okCaption = "&Ok", .cancelCaption = "&Cancel"});
}

void TFmHotKey::PlaceBoxes(const ModifierBoxes& boxes, int listTop) {
  const int top = listTop + kBoxDrop;
  for (size_t i = 0; i < boxes.size(); ++i) {
    boxes[i]->SetFontColor(ui::kBlack);
    boxes[i]->SetCaption(kBoxCaptions[i]);
    boxes[i]->SetBounds(kBoxLefts[i], top, kBoxWidths[i], kBoxHeight);
  }
}

uint8_t TFmHotKey::Ticked(const ModifierBoxes& boxes) {
  uint8_t modifiers = 0;
  for (size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i]->Checked()) modifiers |= static_cast<uint8_t>(kBoxModifiers[i]);
  return modifiers;
}

void TFmHotKey::Tick(const ModifierBoxes& boxes, uint8_t modifiers) {
  for (size_t i = 0; i < boxes.size(); ++i)
    boxes[i]->SetChecked((modifiers & kBoxModifiers[i]) != 0);
}

std::optional<HotkeyPicks> TFmHotKey::Ask() {
  if (!Confirmed()) return std::nullopt;
  return choice_.Picks();
}

void TFmHotKey::FormCreate() {
  ComboBoxAll.SetItemIndex(kDefaultHotkey1Index);
  ComboBoxOne.SetItemIndex(kDefaultHotkey2Index);
  TakePicks();
  choice_.Create();
  ComboBoxChange();
}

void TFmHotKey::TakePicks() {
  choice_.SelectHotkey1(ComboBoxAll.ItemIndex());
  choice_.SelectHotkey2(ComboBoxOne.ItemIndex());
  choice_.SetHotkey1Modifiers(Hotkey1Modifiers());
  choice_.SetHotkey2Modifiers(Hotkey2Modifiers());
}

// The names of what the dialog shows, for run control's captions.
void TFmHotKey::ComboBoxChange() {
  TakePicks();
  choice_.PickShown(choice_.Hotkey1Text(), choice_.Hotkey2Text());
}

bool TFmHotKey::CheckOk() {
  TakePicks();
  return choice_.Ok();
}

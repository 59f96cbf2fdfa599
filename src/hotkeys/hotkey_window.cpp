#include "hotkeys/hotkey_window.h"

#include <windows.h>

#include <vector>

#include "ui/color.h"

namespace {

void PlaceList(ui::ComboBox& list, int top) {
  FontInfo font;
  font.height = -13;
  font.color = ui::kRed;
  list.SetFont(font);
  list.SetItems(std::vector<std::string>(kHotkeyItems.begin(), kHotkeyItems.end()));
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
      Label1(Panel2),
      ComboBoxOne(Panel2),
      BtnOk(*this),
      BtnCancel(*this),
      choice_(runState, hotkeys, labels, errorBox_) {
  Layout();

  OnCreate = [this] { FormCreate(); };
  ComboBoxAll.OnChange = [this] { ComboBoxChange(); };
  ComboBoxOne.OnChange = [this] { ComboBoxChange(); };
  // However the dialog closes, the lists keep their picks and the run names them.
  OnClose = [this] { ComboBoxChange(); };
}

void TFmHotKey::Layout() {
  Panel2.SetBounds(0, 0, kClientWidth, 121);
  Panel2.SetDialogBevels();
  PlaceCaption(Label2, 12, "Hotkey1 (Make all keystrokes):");
  PlaceList(ComboBoxAll, 28);
  PlaceCaption(Label1, 62, "Hotkey2 (Make a group of keystrokes):");
  PlaceList(ComboBoxOne, 77);
  SetButtonRow(
      BtnOk, BtnCancel,
      {.top = 136, .width = 81, .cancelLeft = 96, .okCaption = "&Ok", .cancelCaption = "&Cancel"});
}

std::optional<HotkeyPicks> TFmHotKey::Ask() {
  if (!Confirmed()) return std::nullopt;
  return choice_.Picks();
}

void TFmHotKey::FormCreate() {
  ComboBoxAll.SetItemIndex(kDefaultHotkey1Index);
  ComboBoxOne.SetItemIndex(kDefaultHotkey2Index);
  choice_.SelectHotkey1(ComboBoxAll.ItemIndex());
  choice_.SelectHotkey2(ComboBoxOne.ItemIndex());
  choice_.Create();
  ComboBoxChange();
}

void TFmHotKey::ComboBoxChange() {
  choice_.PickShown(ComboBoxAll.Text(), ComboBoxOne.Text());
}

bool TFmHotKey::CheckOk() {
  choice_.SelectHotkey1(ComboBoxAll.ItemIndex());
  choice_.SelectHotkey2(ComboBoxOne.ItemIndex());
  return choice_.Ok();
}

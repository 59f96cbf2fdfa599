// The Set Hotkey dialog FmHotKey: two drop-down lists of keys for hotkey 1 (continuous
// playback) and hotkey 2 (one group per press), each with the modifiers Ctrl, Alt, Shift and
// Win to tick beside it, OK and Cancel. A thin window over HotkeyChoice, which checks the
// picks, registers the hotkeys through the main window's port and arms the main window's
// labels. Created once, after the main window, whose labels its creation names; the names of
// the combinations picked go into the run state, where run control reads them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "hotkeys/hotkey_choice.h"
#include "platform/hotkey_port.h"
#include "playback/hotkey_labels.h"
#include "playback/run_state.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/dialog.h"
#include "ui/error_box.h"
#include "ui/label.h"
#include "ui/panel.h"

class TFmHotKey : public ui::Dialog {
 public:
  static constexpr int kClientWidth = 422;
  static constexpr int kClientHeight = 166;

  // OK writes the hotkeys into runState, registers them through hotkeys and arms labels.
  // The references must outlive the dialog.
  TFmHotKey(RunState& runState, HotkeyPort& hotkeys, HotkeyLabels& labels);

  // Shows the dialog modally with the lists and boxes as they were last left. Its Ok registers
  // both hotkeys and arms the labels, and the answer is the two picks registered; nothing on
  // Cancel or the close box, which leave the registrations as they were.
  std::optional<HotkeyPicks> Ask();

  void FormCreate();
  void ComboBoxChange();

  // The modifiers that the boxes beside a list tick, and their setting without a click.
  uint8_t Hotkey1Modifiers() const { return Ticked(hotkey1Boxes_); }
  uint8_t Hotkey2Modifiers() const { return Ticked(hotkey2Boxes_); }
  void SetHotkey1Modifiers(uint8_t modifiers) { Tick(hotkey1Boxes_, modifiers); }
  void SetHotkey2Modifiers(uint8_t modifiers) { Tick(hotkey2Boxes_, modifiers); }

  // In the order they are created, which is also the tab order of the lists, the boxes and
  // the buttons.
  ui::Panel Panel2;
  ui::Label Label2;
  ui::ComboBox ComboBoxAll;
  ui::CheckBox CheckCtrlAll;
  ui::CheckBox CheckAltAll;
  ui::CheckBox CheckShiftAll;
  ui::CheckBox CheckWinAll;
  ui::Label Label1;
  ui::ComboBox ComboBoxOne;
  ui::CheckBox CheckCtrlOne;
  ui::CheckBox CheckAltOne;
  ui::CheckBox CheckShiftOne;
  ui::CheckBox CheckWinOne;
  ui::Button BtnOk;
  ui::Button BtnCancel;

 private:
  // The four boxes beside a list, in the order Ctrl, Alt, Shift, Win.
  using ModifierBoxes = std::array<ui::CheckBox*, 4>;
  static uint8_t Ticked(const ModifierBoxes& boxes);
  static void Tick(const ModifierBoxes& boxes, uint8_t modifiers);
  void Layout();
  void PlaceBoxes(const ModifierBoxes& boxes, int top);
  // The dialog's lists and boxes into the choice.
  void TakePicks();
  // OK's check, registration and arming; a refusal has said why.
  bool CheckOk() override;
  const ModifierBoxes hotkey1Boxes_;
  const ModifierBoxes hotkey2Boxes_;
  // The refusals of OK.
  ui::ErrorBox errorBox_;
  HotkeyChoice choice_;
};

// The Set Hotkey dialog FmHotKey: two drop-down lists of Esc and F1 to F12 for hotkey 1
// (continuous playback) and hotkey 2 (one group per press), OK and Cancel. A thin window over
// HotkeyChoice, which checks the picks, registers the hotkeys through the main window's port
// and arms the main window's labels. Created once, after the main window, whose labels its
// creation names; the names the lists show go into the run state, where run control reads
// them.
#pragma once

#include <optional>
#include <string>

#include "hotkeys/hotkey_choice.h"
#include "platform/hotkey_port.h"
#include "playback/hotkey_labels.h"
#include "playback/run_state.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/dialog.h"
#include "ui/error_box.h"
#include "ui/label.h"
#include "ui/panel.h"

class TFmHotKey : public ui::Dialog {
 public:
  static constexpr int kClientWidth = 221;
  static constexpr int kClientHeight = 166;

  // OK writes the hotkeys into runState, registers them through hotkeys and arms labels.
  // The references must outlive the dialog.
  TFmHotKey(RunState& runState, HotkeyPort& hotkeys, HotkeyLabels& labels);

  // Shows the dialog modally with the lists as they were last left. Its Ok registers both
  // hotkeys and arms the labels, and the answer is the two picks registered; nothing on Cancel
  // or the close box, which leave the registrations as they were.
  std::optional<HotkeyPicks> Ask();

  void FormCreate();
  void ComboBoxChange();

  // In the order they are created, which is also the tab order of the lists and buttons.
  ui::Panel Panel2;
  ui::Label Label2;
  ui::ComboBox ComboBoxAll;
  ui::Label Label1;
  ui::ComboBox ComboBoxOne;
  ui::Button BtnOk;
  ui::Button BtnCancel;

 private:
  void Layout();
  // OK's check, registration and arming; a refusal has said why.
  bool CheckOk() override;
  // The refusals of OK.
  ui::ErrorBox errorBox_;
  HotkeyChoice choice_;
};

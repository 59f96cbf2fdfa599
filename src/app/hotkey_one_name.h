// The name of hotkey 1 as the Set Hotkey dialog's first list shows it at this moment, which run
// control writes into the main window's label. The dialog is made after the main window, so the
// main window is given this relay at its construction, and the list joins it once the dialog
// exists; until then, and after the dialog is gone, the name is the list's default.
#pragma once

#include <string>

#include "hotkeys/hotkey_choice.h"
#include "ui/combo_box.h"

class HotkeyOneName {
 public:
  void Attach(const ui::ComboBox* list) { list_ = list; }
  std::string Text() const { return list_ ? list_->Text() : kHotkeyItems[kDefaultHotkey1Index]; }

 private:
  const ui::ComboBox* list_ = nullptr;
};

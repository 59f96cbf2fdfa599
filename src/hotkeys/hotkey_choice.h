// The Set Hotkey dialog's logic: the two picked keys (the items of ComboBoxAll and
// ComboBoxOne), and OK, which checks them, releases the old hotkeys, registers the new
// ones for the main window and arms the main window's labels. The dialog window mirrors
// the two selections and forwards its events here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/hotkey_port.h"
#include "platform/message_box_port.h"
#include "playback/hotkey_labels.h"
#include "playback/run_state.h"

// The items of both lists, in list order.
inline constexpr std::array<const char*, 13> kHotkeyItems = {
    "Esc", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

// Every start offers F11 for hotkey 1 and F12 for hotkey 2.
inline constexpr int kDefaultHotkey1Index = 11;
inline constexpr int kDefaultHotkey2Index = 12;

inline constexpr int32_t kHotkey1Id = 1;
inline constexpr int32_t kHotkey2Id = 2;

// The two hotkeys as items of the lists: each one's index.
struct HotkeyPicks {
  int hotkey1Index = kDefaultHotkey1Index;
  int hotkey2Index = kDefaultHotkey2Index;
};

// The virtual-key code of item index: VK_ESCAPE for "Esc", VK_F1 to VK_F12 for the others.
int32_t HotkeyItemCode(int index);

class HotkeyChoice {
 public:
  HotkeyChoice(RunState& state, HotkeyPort& hotkeys, HotkeyLabels& labels, MessageBoxPort& messages)
      : state_(state), hotkeys_(hotkeys), labels_(labels), messages_(messages) {}

  // An index outside the lists keeps the previous pick.
  void SelectHotkey1(int index);
  void SelectHotkey2(int index);
  int Hotkey1Index() const { return hotkey1Index_; }
  int Hotkey2Index() const { return hotkey2Index_; }
  HotkeyPicks Picks() const { return {hotkey1Index_, hotkey2Index_}; }
  std::string Hotkey1Text() const { return kHotkeyItems[hotkey1Index_]; }
  std::string Hotkey2Text() const { return kHotkeyItems[hotkey2Index_]; }

  // At the dialog's creation: the labels' texts for the default keys; their enabled state
  // is left alone and nothing is registered.
  void Create();

  // The names the two lists show, into the run state: the dialog tells them when it is made,
  // when a pick changes and when it closes, and OK the registered ones.
  void PickShown(const std::string& hotkey1Name, const std::string& hotkey2Name);

  // The OK button. True when both hotkeys are registered and the labels armed: the dialog
  // then closes with mrOk. False after a message: the dialog stays open and neither hotkey
  // is registered (the old ones are kept only when both lists show the same key).
  bool Ok();

 private:
  void WriteCaptions();

  RunState& state_;
  HotkeyPort& hotkeys_;
  HotkeyLabels& labels_;
  MessageBoxPort& messages_;
  int hotkey1Index_ = kDefaultHotkey1Index;
  int hotkey2Index_ = kDefaultHotkey2Index;
};

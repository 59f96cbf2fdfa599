// The Set Hotkey dialog's logic: the two picked keys (the items of ComboBoxAll and
// ComboBoxOne) with the modifiers ticked beside each, and OK, which checks them, releases the
// old hotkeys, registers the new ones for the main window and arms the main window's labels.
// The dialog window mirrors the selections and forwards its events here.
#pragma once

#include <cstdint>
#include <string>

#include "platform/hotkey_port.h"
#include "platform/message_box_port.h"
#include "playback/hotkey_labels.h"
#include "playback/run_state.h"

// The items of both lists, in list order: Esc and F1 to F12 first, at index 0 to 12, then
// the other keys a hotkey may have. Their count, and the name of one.
int HotkeyItemCount();
const char* HotkeyItemName(int index);

// Every start offers F11 for hotkey 1 and F12 for hotkey 2, without modifiers.
inline constexpr int kDefaultHotkey1Index = 11;
inline constexpr int kDefaultHotkey2Index = 12;

inline constexpr int32_t kHotkey1Id = 1;
inline constexpr int32_t kHotkey2Id = 2;

// The two hotkeys as items of the lists, each with its modifiers (MOD_*).
struct HotkeyPicks {
  int hotkey1Index = kDefaultHotkey1Index;
  int hotkey2Index = kDefaultHotkey2Index;
  uint8_t hotkey1Modifiers = 0;
  uint8_t hotkey2Modifiers = 0;
};

// The virtual-key code of item index: VK_ESCAPE for "Esc", VK_F1 to VK_F12 for the next
// twelve, and so on.
int32_t HotkeyItemCode(int index);

// A combination's name: its modifiers in the order Ctrl, Alt, Shift, Win, then the key, each
// joined by "+" ("Ctrl+Alt+P"); the key alone without modifiers.
std::string HotkeyName(uint8_t modifiers, const std::string& key);

class HotkeyChoice {
 public:
  HotkeyChoice(RunState& state, HotkeyPort& hotkeys, HotkeyLabels& labels, MessageBoxPort& messages)
      : state_(state), hotkeys_(hotkeys), labels_(labels), messages_(messages) {}

  // An index outside the lists keeps the previous pick.
  void SelectHotkey1(int index);
  void SelectHotkey2(int index);
  // The modifiers ticked beside each list (MOD_*; others are left out).
  void SetHotkey1Modifiers(uint8_t modifiers);
  void SetHotkey2Modifiers(uint8_t modifiers);
  int Hotkey1Index() const { return picks_.hotkey1Index; }
  int Hotkey2Index() const { return picks_.hotkey2Index; }
  HotkeyPicks Picks() const { return picks_; }
  // The names of the two combinations.
  std::string Hotkey1Text() const;
  std::string Hotkey2Text() const;

  // At the dialog's creation: the labels' texts for the default keys; their enabled state
  // is left alone and nothing is registered.
  void Create();

  // The names the dialog shows, into the run state: the dialog tells them when it is made,
  // when a pick changes and when it closes, and OK the registered ones.
  void PickShown(const std::string& hotkey1Name, const std::string& hotkey2Name);

  // The OK button. True when both hotkeys are registered and the labels armed: the dialog
  // then closes with mrOk. False after a message: the dialog stays open and neither hotkey
  // is registered (the old ones are kept when both hotkeys are the same combination, or one
  // is a key that types without Ctrl, Alt or Win).
  bool Ok();

 private:
  void WriteCaptions();
  bool Refused(const std::string& text);

  RunState& state_;
  HotkeyPort& hotkeys_;
  HotkeyLabels& labels_;
  MessageBoxPort& messages_;
  HotkeyPicks picks_;
};

#include "hotkeys/hotkey_choice.h"

#include <string_view>

#include "platform/win_constants.h"
#include "playback/run_control.h"

namespace {

constexpr char kErrorCaption[] = "Error";
constexpr char kSameKeyText[] = "Hotkey1 and Hotkey2 can not be same.";
constexpr char kHotkey1RefusedText[] = "Register Hotkey1 fails.\r\n\r\nPlease select other key.";
constexpr char kHotkey2RefusedText[] = "Register Hotkey2 fails.\r\n\r\nPlease select other key.";

constexpr int kFunctionKeyBase = win::VK_F1 - 1;

bool IsItem(int index) {
  return index >= 0 && index < static_cast<int>(kHotkeyItems.size());
}

}  // namespace

int32_t HotkeyItemCode(int index) {
  if (std::string_view(kHotkeyItems.at(index)) == "Esc") return win::VK_ESCAPE;
  return index + kFunctionKeyBase;
}

void HotkeyChoice::SelectHotkey1(int index) {
  if (IsItem(index)) hotkey1Index_ = index;
}

void HotkeyChoice::SelectHotkey2(int index) {
  if (IsItem(index)) hotkey2Index_ = index;
}

void HotkeyChoice::Create() {
  WriteCaptions();
}

void HotkeyChoice::PickShown(const std::string& hotkey1Name, const std::string& hotkey2Name) {
  state_.HotKeyNameAll = hotkey1Name;
  state_.HotKeyNameOne = hotkey2Name;
}

bool HotkeyChoice::Ok() {
  if (hotkey1Index_ == hotkey2Index_) {
    messages_.ShowError(kSameKeyText, kErrorCaption);
    return false;
  }
  state_.HotKeyIdAll = kHotkey1Id;
  state_.HotKeyIdOne = kHotkey2Id;
  // Whatever was registered before is released, also when the keys stay the same.
  ReleaseHotkeys(state_, hotkeys_);
  state_.HotKeyVkAll = HotkeyItemCode(hotkey1Index_);
  state_.HotKeyVkOne = HotkeyItemCode(hotkey2Index_);
  if (!hotkeys_.Register(state_.HotKeyIdAll, state_.HotKeyVkAll)) {
    messages_.ShowError(kHotkey1RefusedText, kErrorCaption);
    return false;
  }
  if (!hotkeys_.Register(state_.HotKeyIdOne, state_.HotKeyVkOne)) {
    messages_.ShowError(kHotkey2RefusedText, kErrorCaption);
    hotkeys_.Unregister(state_.HotKeyIdAll);
    return false;
  }
  state_.HotkeysRegistered = true;
  PickShown(Hotkey1Text(), Hotkey2Text());
  WriteCaptions();
  labels_.ShowHotkey1Armed(true);
  labels_.ShowHotkey2Armed(true);
  return true;
}

void HotkeyChoice::WriteCaptions() {
  labels_.ShowHotkey1Text(StartCaption(Hotkey1Text()));
  labels_.ShowHotkey2Text(GroupCaption(Hotkey2Text()));
}

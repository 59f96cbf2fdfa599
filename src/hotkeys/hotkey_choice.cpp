#include "hotkeys/hotkey_choice.h"

#include <string_view>

#include "platform/win_constants.h"

namespace {

constexpr char kErrorCaption[] = "Error";
constexpr char kSameKeyText[] = "Hotkey1 and Hotkey2 can not be same.";
constexpr char kAllRefusedText[] = "Register Hotkey1 fails.\r\n\r\nPlease select other key.";
constexpr char kOneRefusedText[] = "Register Hotkey2 fails.\r\n\r\nPlease select other key.";

constexpr int kFunctionKeyBase = win::VK_F1 - 1;

bool IsItem(int index) {
  return index >= 0 && index < static_cast<int>(kHotkeyItems.size());
}

}  // namespace

int32_t HotkeyItemCode(int index) {
  if (std::string_view(kHotkeyItems.at(index)) == "Esc") return win::VK_ESCAPE;
  return index + kFunctionKeyBase;
}

void HotkeyChoice::SelectAll(int index) {
  if (IsItem(index)) allIndex_ = index;
}

void HotkeyChoice::SelectOne(int index) {
  if (IsItem(index)) oneIndex_ = index;
}

void HotkeyChoice::Create() {
  WriteCaptions();
}

bool HotkeyChoice::Ok() {
  if (allIndex_ == oneIndex_) {
    messages_.ShowError(kSameKeyText, kErrorCaption);
    return false;
  }
  state_.HotKeyIdAll = kHotKeyIdAll;
  state_.HotKeyIdOne = kHotKeyIdOne;
  // Whatever was registered before is released, also when the keys stay the same.
  hotkeys_.Unregister(state_.HotKeyIdAll);
  hotkeys_.Unregister(state_.HotKeyIdOne);
  state_.HotKeyVkAll = HotkeyItemCode(allIndex_);
  state_.HotKeyVkOne = HotkeyItemCode(oneIndex_);
  if (!hotkeys_.Register(state_.HotKeyIdAll, state_.HotKeyVkAll)) {
    messages_.ShowError(kAllRefusedText, kErrorCaption);
    return false;
  }
  if (!hotkeys_.Register(state_.HotKeyIdOne, state_.HotKeyVkOne)) {
    messages_.ShowError(kOneRefusedText, kErrorCaption);
    hotkeys_.Unregister(state_.HotKeyIdAll);
    return false;
  }
  WriteCaptions();
  labels_.SetHotKeyAllEnabled(true);
  labels_.SetHotKeyOneEnabled(true);
  return true;
}

void HotkeyChoice::WriteCaptions() {
  labels_.SetHotKeyAllCaption(StartCaption(AllText()));
  labels_.SetHotKeyOneCaption(GroupCaption(OneText()));
}

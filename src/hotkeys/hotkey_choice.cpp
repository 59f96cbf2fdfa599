#include "hotkeys/hotkey_choice.h"

#include <iterator>
#include <string>

#include "platform/win_constants.h"
#include "playback/run_control.h"

using namespace win;

namespace {

constexpr char kErrorCaption[] = "Error";
constexpr char kSameKeyText[] = "Hotkey1 and Hotkey2 can not be same.";
constexpr char kHotkey1RefusedText[] = "Register Hotkey1 fails.\r\n\r\nPlease select other key.";
constexpr char kHotkey2RefusedText[] = "Register Hotkey2 fails.\r\n\r\nPlease select other key.";

constexpr uint8_t kModifiers = MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN;

// Esc and F1 to F12 first, in that order. The keypad's digits are those of Num Lock on (off,
// they are the editing keys above). The names, each ended by a zero byte, and the codes, in
// list order.
constexpr char kItemNames[] =
    "Esc\0F1\0F2\0F3\0F4\0F5\0F6\0F7\0F8\0F9\0F10\0F11\0F12\0Pause\0Scroll Lock\0Insert\0"
    "Delete\0Home\0End\0Page Up\0Page Down\0Num 0\0Num 1\0Num 2\0Num 3\0Num 4\0Num 5\0Num 6\0"
    "Num 7\0Num 8\0Num 9\0Num *\0Num +\0Num -\0Num .\0Num /\0F13\0F14\0F15\0F16\0F17\0F18\0"
    "F19\0F20\0F21\0F22\0F23\0F24\0A\0B\0C\0D\0E\0F\0G\0H\0I\0J\0K\0L\0M\0N\0O\0P\0Q\0R\0S\0T\0"
    // The zero bytes before the digits are written with all three octal digits, so that the
    // digit after them is not read as part of the escape.
    "U\0V\0W\0X\0Y\0Z\0000\0001\0002\0003\0004\0005\0006\0007\0008\0009\0"
    "Space\0Enter\0Tab\0Backspace\0Up\0Down\0Left\0Right\0";
constexpr uint8_t kItemCodes[] = {
    // Esc, F1 to F12
    0x1B, 0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B,
    // Pause, Scroll Lock, Insert, Delete, Home, End, Page Up, Page Down
    0x13, 0x91, 0x2D, 0x2E, 0x24, 0x23, 0x21, 0x22,
    // Num 0 to Num 9, Num *, Num +, Num -, Num ., Num /
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6D, 0x6E, 0x6F,
    // F13 to F24
    0x7C, 0x7D, 0x7E, 0x7F, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
    // A to Z, 0 to 9: their characters
    0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50,
    0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35,
    0x36, 0x37, 0x38, 0x39,
    // Space, Enter, Tab, Backspace, Up, Down, Left, Right
    0x20, 0x0D, 0x09, 0x08, 0x26, 0x28, 0x25, 0x27};
constexpr int kItemCount = static_cast<int>(std::size(kItemCodes));

// One name for each code; the literal's own zero byte ends the last name twice.
constexpr int NameCount() {
  int count = 0;
  for (char ch : kItemNames) count += ch == 0;
  return count - 1;
}
static_assert(NameCount() == kItemCount, "one name for each code");

bool IsItem(int index) {
  return index >= 0 && index < kItemCount;
}

// A key that types or edits text in every program: as a hotkey without Ctrl, Alt or Win, it
// would no longer reach any of them.
bool TypesText(uint8_t vk) {
  return (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9') || vk == VK_SPACE ||
         vk == VK_RETURN || vk == VK_TAB || vk == VK_BACK;
}

bool TakesFromEveryProgram(int index, uint8_t modifiers) {
  return TypesText(kItemCodes[index]) && (modifiers & (MOD_CONTROL | MOD_ALT | MOD_WIN)) == 0;
}

std::string TypingKeyText(const char* hotkey, const std::string& name) {
  return std::string(hotkey) + " <" + name +
         "> would take that key from every program.\r\n\r\nA letter, a digit, Space, Enter, "
         "Tab or Backspace needs Ctrl, Alt or Win with it.";
}

}  // namespace

int HotkeyItemCount() {
  return kItemCount;
}

const char* HotkeyItemName(int index) {
  const char* name = kItemNames;
  for (int i = 0; i < index; ++i) name += std::char_traits<char>::length(name) + 1;
  return name;
}

int32_t HotkeyItemCode(int index) {
  return kItemCodes[index];
}

std::string HotkeyName(uint8_t modifiers, const std::string& key) {
  constexpr struct {
    uint8_t modifier;
    const char* name;
  } kNames[] = {
      {MOD_CONTROL, "Ctrl+"}, {MOD_ALT, "Alt+"}, {MOD_SHIFT, "Shift+"}, {MOD_WIN, "Win+"}};
  std::string name;
  for (const auto& each : kNames)
    if (modifiers & each.modifier) name += each.name;
  return name + key;
}

void HotkeyChoice::SelectHotkey1(int index) {
  if (IsItem(index)) picks_.hotkey1Index = index;
}

void HotkeyChoice::SelectHotkey2(int index) {
  if (IsItem(index)) picks_.hotkey2Index = index;
}

void HotkeyChoice::SetHotkey1Modifiers(uint8_t modifiers) {
  picks_.hotkey1Modifiers = modifiers & kModifiers;
}

void HotkeyChoice::SetHotkey2Modifiers(uint8_t modifiers) {
  picks_.hotkey2Modifiers = modifiers & kModifiers;
}

std::string HotkeyChoice::Hotkey1Text() const {
  return HotkeyName(picks_.hotkey1Modifiers, HotkeyItemName(picks_.hotkey1Index));
}

std::string HotkeyChoice::Hotkey2Text() const {
  return HotkeyName(picks_.hotkey2Modifiers, HotkeyItemName(picks_.hotkey2Index));
}

void HotkeyChoice::Create() {
  WriteCaptions();
}

void HotkeyChoice::PickShown(const std::string& hotkey1Name, const std::string& hotkey2Name) {
  state_.HotKeyNameAll = hotkey1Name;
  state_.HotKeyNameOne = hotkey2Name;
}

bool HotkeyChoice::Refused(const std::string& text) {
  messages_.ShowError(text, kErrorCaption);
  return false;
}

bool HotkeyChoice::Ok() {
  const HotkeyPicks& p = picks_;
  if (p.hotkey1Index == p.hotkey2Index && p.hotkey1Modifiers == p.hotkey2Modifiers)
    return Refused(kSameKeyText);
  if (TakesFromEveryProgram(p.hotkey1Index, p.hotkey1Modifiers))
    return Refused(TypingKeyText("Hotkey1", Hotkey1Text()));
  if (TakesFromEveryProgram(p.hotkey2Index, p.hotkey2Modifiers))
    return Refused(TypingKeyText("Hotkey2", Hotkey2Text()));
  state_.HotKeyIdAll = kHotkey1Id;
  state_.HotKeyIdOne = kHotkey2Id;
  // Whatever was registered before is released, also when the keys stay the same.
  ReleaseHotkeys(state_, hotkeys_);
  state_.HotKeyVkAll = HotkeyItemCode(p.hotkey1Index);
  state_.HotKeyVkOne = HotkeyItemCode(p.hotkey2Index);
  state_.HotKeyModifiersAll = p.hotkey1Modifiers;
  state_.HotKeyModifiersOne = p.hotkey2Modifiers;
  if (!hotkeys_.Register(state_.HotKeyIdAll, Hotkey1Of(state_)))
    return Refused(kHotkey1RefusedText);
  if (!hotkeys_.Register(state_.HotKeyIdOne, Hotkey2Of(state_))) {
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

#include "editor/key_recorder.h"

#include <algorithm>
#include <utility>

#include "editor/key_char_name.h"
#include "editor/key_menu.h"
#include "platform/win_constants.h"

namespace {

constexpr uint8_t kModifierKeys[] = {win::VK_SHIFT,    win::VK_CONTROL, win::VK_MENU,
                                     win::VK_LSHIFT,   win::VK_RSHIFT,  win::VK_LCONTROL,
                                     win::VK_RCONTROL, win::VK_LMENU,   win::VK_RMENU};

bool IsModifier(uint8_t vk) {
  return std::ranges::find(kModifierKeys, vk) != std::end(kModifierKeys);
}

// The Keystroke menu's name for vk; null when the menu has no item for it.
const char* MenuName(uint8_t vk) {
  for (const KeyMenuEntry& entry : KeyMenuEntries())
    if (entry.name && entry.vk == vk) return entry.name;
  return nullptr;
}

const char* StateText(bool held) {
  return held ? "1" : "0";
}

// The keyboard of the window that received a recorded key: the keys held and Caps Lock as the
// recorder followed them, translated on that window's layout. The translation must not take
// part in that window's typing: where the system can, it leaves the keyboard state alone;
// elsewhere a dead key is not translated at all (and so named by its code).
class TargetKeyboard : public KeyboardState {
 public:
  TargetKeyboard(KeyboardState& keyboard, Layout layout, const KeyStates& states)
      : keyboard_(keyboard), layout_(layout), states_(states) {}

  int16_t GetKeyState(uint8_t vk) override { return static_cast<int8_t>(states_[vk]); }
  KeyStates GetKeyboardState() override { return states_; }
  int ToUnicode(uint8_t vk, uint32_t scanCode, const KeyStates& states,
                std::string& chars) override {
    if (keyboard_.KeepsKeyboardState())
      return keyboard_.ToUnicodeEx(vk, scanCode, states, kKeepKeyboardState, layout_, chars);
    if (keyboard_.CharOfKey(vk, layout_) & kDeadKeyBit) {
      chars.clear();
      return -1;
    }
    return keyboard_.ToUnicodeEx(vk, scanCode, states, 0, layout_, chars);
  }

 private:
  KeyboardState& keyboard_;
  Layout layout_;
  KeyStates states_;
};

}  // namespace

KeyRecorder::KeyRecorder(KeystrokeGrid& grid, KeyboardState& keyboard,
                         std::function<bool(uint8_t vk, uint8_t modifiers)> isHotkey)
    : grid_(grid), keyboard_(keyboard), isHotkey_(std::move(isHotkey)) {}

void KeyRecorder::Start() {
  held_.reset();
  capsLock_ = (keyboard_.GetKeyState(win::VK_CAPITAL) & 1) != 0;
  previous_.reset();
  previousUp_.reset();
  holding_.fill(std::nullopt);
}

bool KeyRecorder::Take(const HookedKey& key) {
  const bool records = key.down && Records(key);
  // The name is read with the keys held before this key-down, as the target reads it.
  const std::string name = records ? NameOf(key) : "";
  Track(key);
  // A key-up, or a repeat's key-down, ends the hold of the step that pressed the key.
  const bool held = EndHold(key.vk, key.time);
  if (!records) return held;
  EndPreviousStep(key.time);
  StepAt step{grid_.Col(), name, std::to_string(key.vk), key.time};
  grid_.AddKeystroke(name, step.value, StateText(key.shift), StateText(key.ctrl),
                     StateText(key.alt));
  // In the middle of the grid the current cell stays on the new step; moving it behind the
  // step keeps the recorded keys in the order they were typed, as at the insertion column.
  if (grid_.Col() == step.col) grid_.SetCurrentCell(step.col + 1, grid_.Row());
  recordedCount_ = grid_.ColCount();
  holding_[key.vk] = step;
  previous_ = std::move(step);
  previousUp_.reset();
  return true;
}

std::string KeyRecorder::PauseText(uint32_t milliseconds) {
  const uint32_t cut = std::min(milliseconds, kLongestPause);
  return std::to_string((cut + 5) / 10 * 10);
}

// Every event counts here, also those that make no step: what the program injects and what
// goes into its own windows hold and release keys all the same. Shift, Ctrl and Alt are left
// out: each key-down brings their state as the system has it.
void KeyRecorder::Track(const HookedKey& key) {
  if (key.vk == win::VK_CAPITAL && key.down && !Held(key.vk)) capsLock_ = !capsLock_;
  if (!IsModifier(key.vk)) held_[key.vk] = key.down;
}

bool KeyRecorder::Records(const HookedKey& key) const {
  if (key.ours || key.intoOwnWindow || IsModifier(key.vk)) return false;
  const uint8_t modifiers = (key.shift ? win::MOD_SHIFT : 0) | (key.ctrl ? win::MOD_CONTROL : 0) |
                            (key.alt ? win::MOD_ALT : 0) | (key.win ? win::MOD_WIN : 0);
  return !(isHotkey_ && isHotkey_(key.vk, modifiers));
}

std::string KeyRecorder::NameOf(const HookedKey& key) {
  if (const char* menuName = MenuName(key.vk)) return menuName;
  KeyboardState::KeyStates states{};
  for (int vk = 0; vk < 256; ++vk)
    if (Held(static_cast<uint8_t>(vk))) states[vk] = 0x80;
  if (key.shift) states[win::VK_SHIFT] = 0x80;
  if (key.ctrl) states[win::VK_CONTROL] = 0x80;
  if (key.alt) states[win::VK_MENU] = 0x80;
  if (capsLock_) states[win::VK_CAPITAL] |= 0x01;
  // At its key-down the key itself is down, as the receiving thread's state has it.
  states[key.vk] |= 0x80;
  TargetKeyboard target(keyboard_, keyboard_.KeyboardLayoutOf(key.targetThread), states);
  const std::string typed = TypedKeyName(target, key.vk, key.scanCode);
  return typed.empty() ? std::to_string(key.vk) : typed;
}

bool KeyRecorder::StillThere(const StepAt& step) const {
  return grid_.ColCount() == recordedCount_ &&
         grid_.Cell(step.col, KeystrokeGrid::kKeyNameRow) == step.name &&
         grid_.Cell(step.col, KeystrokeGrid::kKeyValueRow) == step.value;
}

// The pause runs from the previous step's key-up; when the next key went down before that up,
// there is none. The time stamps wrap around: the unsigned difference is the gap all the same.
void KeyRecorder::EndPreviousStep(uint32_t time) {
  if (!previous_ || !StillThere(*previous_)) return;
  grid_.SetPause(previous_->col, previousUp_ ? PauseText(time - *previousUp_) : "0");
}

bool KeyRecorder::EndHold(uint8_t vk, uint32_t time) {
  std::optional<StepAt>& step = holding_[vk];
  if (!step) return false;
  if (previous_ && step->col == previous_->col) previousUp_ = time;
  const bool there = StillThere(*step);
  if (there) grid_.SetHold(step->col, PauseText(time - step->down));
  step.reset();
  return there;
}

#include "playback/key_synthesis.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "base/utf8.h"
#include "group/step_kind.h"
#include "platform/win_constants.h"
#include "playback/front_watch.h"

using namespace win;

bool IsExtendedKey(uint8_t vk) {
  switch (vk) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_NUMLOCK:
    case VK_SNAPSHOT:
    case VK_LWIN:
    case VK_RWIN:
    case VK_APPS:
    case VK_DIVIDE:
    case VK_RCONTROL:
    case VK_RMENU:
      return true;
    default:
      // The browser, volume, media and launch keys.
      return vk >= VK_BROWSER_BACK && vk <= VK_LAUNCH_APP2;
  }
}

void SendKey(KeyboardOutput& out, uint8_t vk, uint8_t flags) {
  if (IsExtendedKey(vk)) flags |= KEYEVENTF_EXTENDEDKEY;
  out.Inject(vk, flags);
}

namespace {

constexpr uint8_t kVkV = 86;
// The high byte of the layout's answer for a character: the modifiers that it needs.
constexpr int kShiftBit = 0x100;
constexpr int kCtrlBit = 0x200;
constexpr int kAltBit = 0x400;
constexpr int kAltGrBits = kCtrlBit | kAltBit;

// Whether a layout's answer is a key that Shift, AltGr (Ctrl and Alt together) or both reach:
// Ctrl or Alt alone would make a command of the key, and the higher bits (Hankaku, and two for
// the layout's own) have no key to press.
bool Reachable(int16_t scan) {
  if (scan == -1) return false;
  const int modifiers = static_cast<uint16_t>(scan) & 0xFF00;
  const int altGr = modifiers & kAltGrBits;
  return (modifiers & ~(kShiftBit | kAltGrBits)) == 0 && (altGr == 0 || altGr == kAltGrBits);
}

// One playing of a group: where its keys go, how, and whether the watch has stopped it.
class GroupPlayer {
 public:
  GroupPlayer(KeyboardOutput& out, PlaybackWatch& watch, bool scanCodes)
      : out_(out), watch_(watch), mode_(scanCodes ? KEYEVENTF_SCANCODE : 0) {}

  StopCause Cause() const { return cause_; }

  // Asks the watch once; a cause, once given, stays.
  bool Stopped() {
    if (cause_ == StopCause::kNone) cause_ = watch_.Cause();
    return cause_ != StopCause::kNone;
  }

  // A pause of ms (none when not positive), cut short by a cause.
  void Pause(int32_t ms) {
    if (cause_ != StopCause::kNone) return;
    out_.Sleep(ms > 0 ? static_cast<uint32_t>(ms) : 0, stopped_);
  }

  void PlayStep(TKeyInfo& step);

  void TypeNumber(int64_t value, int32_t hold) {
    for (char ch : std::to_string(value)) {
      TypeChar(ch, hold);
      if (cause_ != StopCause::kNone) return;
    }
  }

  // How each kind of step plays: the key with its modifiers around it; the text pasted with
  // Ctrl+V; the counter typed, then advanced.
  void PlayKey(TKeyInfo& step) {
    if (step.KeyValue == 0) return;
    if (step.CtrlKey) Down(VK_CONTROL);
    if (step.ShiftKey) Down(VK_SHIFT);
    if (step.AltKey) Down(VK_MENU);
    Press(step.KeyValue, step.Hold);
    if (step.AltKey) Up(VK_MENU);
    if (step.ShiftKey) Up(VK_SHIFT);
    if (step.CtrlKey) Up(VK_CONTROL);
  }

  void PlayText(TKeyInfo& step) {
    if (step.Mode == TextMode::kType) {
      TypeText(step.Text, step.Hold);
      return;
    }
    out_.SetClipboardText(step.Text.String());
    Down(VK_CONTROL);
    Press(kVkV, step.Hold);
    Up(VK_CONTROL);
  }

  void PlayVariable(TKeyInfo& step) {
    TypeNumber(step.VarValue, step.Hold);
    // The counter wraps in two's complement; unsigned arithmetic makes that well defined.
    step.VarValue = static_cast<int64_t>(static_cast<uint64_t>(step.VarValue) +
                                         static_cast<uint64_t>(static_cast<int64_t>(step.VarStep)));
  }

 private:
  void Down(uint8_t vk) { SendKey(out_, vk, mode_); }
  void Up(uint8_t vk) { SendKey(out_, vk, mode_ | KEYEVENTF_KEYUP); }

  // The key down, the hold (nothing when not positive), the key up: the up comes also when
  // a cause cut the hold short.
  void Press(uint8_t vk, int32_t hold) {
    Down(vk);
    if (hold > 0) out_.Sleep(static_cast<uint32_t>(hold), stopped_);
    Up(vk);
  }

  void TypeChar(char ch, int32_t hold) {
    const int16_t scan = out_.KeyScan(static_cast<char16_t>(ch));
    if (scan == -1) return;  // no key types this character on the current layout
    TypeKey(scan, hold);
  }

  // The key of a layout's answer with the modifiers it asks for around it.
  void TypeKey(int16_t scan, int32_t hold) {
    const bool shift = (scan & kShiftBit) != 0;
    const bool ctrl = (scan & kCtrlBit) != 0;
    const bool alt = (scan & kAltBit) != 0;
    if (shift) Down(VK_SHIFT);
    if (ctrl) Down(VK_CONTROL);
    if (alt) Down(VK_MENU);
    Press(static_cast<uint8_t>(scan & 0xFF), hold);
    if (alt) Up(VK_MENU);
    if (ctrl) Up(VK_CONTROL);
    if (shift) Up(VK_SHIFT);
  }

  void TypeText(std::string_view text, int32_t hold);
  void TypeCharacter(char32_t point, bool capsLock, int32_t hold);
  bool KeyTypes(int16_t scan, bool capsLock, char32_t point);
  void TypeUnicode(char32_t point, int32_t hold);

  KeyboardOutput& out_;
  PlaybackWatch& watch_;
  const uint8_t mode_;
  StopCause cause_ = StopCause::kNone;
  const std::function<bool()> stopped_ = [this] { return Stopped(); };
};

// The text as written, character by character, the watch asked between them; a line break
// ("\r\n", "\n" or a lone "\r") is Enter. Caps Lock is read once: the text is typed in it.
void GroupPlayer::TypeText(std::string_view text, int32_t hold) {
  const bool capsLock = (out_.Keyboard().GetKeyState(VK_CAPITAL) & 1) != 0;
  for (size_t at = 0; at < text.size();) {
    if (at > 0 && Stopped()) return;
    const char32_t point = NextCodePoint(text, at);
    if (point == '\r' && at < text.size() && text[at] == '\n') ++at;
    TypeCharacter(point, capsLock, hold);
    if (cause_ != StopCause::kNone) return;
  }
}

// A character goes out as its key where the layout has one that Shift, AltGr or both reach,
// with Shift flipped where Caps Lock would turn the character; any other character goes out as
// itself, in a Unicode event. Where the layout can be asked without typing into it, and
// whenever Caps Lock is on, the key is checked first: a key that types something else in the
// state it would be typed in (a dead key behind AltGr, a chord the system does not translate)
// gives way to the Unicode event.
void GroupPlayer::TypeCharacter(char32_t point, bool capsLock, int32_t hold) {
  if (point == '\r' || point == '\n') {
    Press(VK_RETURN, hold);
    return;
  }
  int16_t scan = point < 0x10000 ? out_.KeyScan(static_cast<char16_t>(point)) : -1;
  const bool check = capsLock || out_.Keyboard().KeepsKeyboardState();
  if (Reachable(scan) && check && !KeyTypes(scan, capsLock, point)) {
    const auto flipped = static_cast<int16_t>(scan ^ kShiftBit);
    scan = capsLock && KeyTypes(flipped, capsLock, point) ? flipped : -1;
  }
  if (Reachable(scan)) {
    TypeKey(scan, hold);
  } else {
    TypeUnicode(point, hold);
  }
}

// Whether the key of scan, with its modifiers and Caps Lock as given, types point.
bool GroupPlayer::KeyTypes(int16_t scan, bool capsLock, char32_t point) {
  KeyboardState& keyboard = out_.Keyboard();
  KeyboardState::KeyStates states{};
  if (capsLock) states[VK_CAPITAL] = 0x01;
  if (scan & kShiftBit) states[VK_SHIFT] = 0x80;
  if (scan & kCtrlBit) states[VK_CONTROL] = 0x80;
  if (scan & kAltBit) states[VK_MENU] = 0x80;
  const unsigned flags = keyboard.KeepsKeyboardState() ? KeyboardState::kKeepKeyboardState : 0;
  std::string typed;
  if (keyboard.ToUnicodeEx(static_cast<uint8_t>(scan & 0xFF), 0, states, flags, 0, typed) <= 0)
    return false;
  size_t at = 0;
  return !typed.empty() && NextCodePoint(typed, at) == point && at == typed.size();
}

// The character's UTF-16 units pressed in order, held, and released in reverse: one unit, or
// the two halves of a character beyond U+FFFF.
void GroupPlayer::TypeUnicode(char32_t point, int32_t hold) {
  char16_t units[2] = {static_cast<char16_t>(point), 0};
  size_t count = 1;
  if (point >= 0x10000) {
    units[0] = static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
    units[1] = static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    count = 2;
  }
  for (size_t i = 0; i < count; ++i) out_.InjectUnicode(units[i], 0);
  if (hold > 0) out_.Sleep(static_cast<uint32_t>(hold), stopped_);
  for (size_t i = count; i-- > 0;) out_.InjectUnicode(units[i], KEYEVENTF_KEYUP);
}

// The play function of each kind, in the order of kStepKinds.
struct KindPlay {
  StepKind kind;
  void (*play)(GroupPlayer& player, TKeyInfo& step);
};

constexpr KindPlay kKindPlays[] = {
    {StepKind::kKey, [](GroupPlayer& player, TKeyInfo& step) { player.PlayKey(step); }},
    {StepKind::kText, [](GroupPlayer& player, TKeyInfo& step) { player.PlayText(step); }},
    {StepKind::kVariable, [](GroupPlayer& player, TKeyInfo& step) { player.PlayVariable(step); }},
};

constexpr bool PlaysEveryKindInOrder() {
  if (std::size(kKindPlays) != kStepKinds.size()) return false;
  for (size_t i = 0; i < kStepKinds.size(); ++i) {
    if (kKindPlays[i].kind != kStepKinds[i].kind) return false;
  }
  return true;
}
static_assert(PlaysEveryKindInOrder(), "one play function for each kind, in kStepKinds' order");

void GroupPlayer::PlayStep(TKeyInfo& step) {
  kKindPlays[static_cast<size_t>(step.Kind)].play(*this, step);
}

}  // namespace

void TypeNumber(KeyboardOutput& out, int64_t value) {
  NoWatch none;
  GroupPlayer(out, none, false).TypeNumber(value, 0);
}

StopCause PlayGroup(KeyboardOutput& out, TKeyInfos& keyInfos, PlaybackWatch& watch,
                    bool scanCodes) {
  GroupPlayer player(out, watch, scanCodes);
  const int last = static_cast<int>(keyInfos.size()) - 1;
  for (int i = 1; i <= last; ++i) {
    TKeyInfo& step = keyInfos[i];
    watch.StepBegins(MovesFront(step));
    // The first step always plays: a group that counts has typed something. A cause that came
    // before it is seen inside its hold or pause.
    if (i > 1 && player.Stopped()) return player.Cause();
    player.PlayStep(step);
    // A negative pause would be a near-endless Sleep once converted; it pauses nothing.
    player.Pause(step.Time);
    if (player.Cause() != StopCause::kNone) return player.Cause();
  }
  return StopCause::kNone;
}

void PlayGroup(KeyboardOutput& out, TKeyInfos& keyInfos, bool scanCodes) {
  NoWatch none;
  PlayGroup(out, keyInfos, none, scanCodes);
}

#include "playback/key_synthesis.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>

#include "group/step_kind.h"
#include "platform/win_constants.h"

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
// VkKeyScanA's high byte: the modifiers that the character needs. Its higher bits (Hankaku
// and two reserved for the layout) have no key to press.
constexpr int kShiftBit = 0x100;
constexpr int kCtrlBit = 0x200;
constexpr int kAltBit = 0x400;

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
    const int16_t scan = out_.KeyScan(ch);
    if (scan == -1) return;  // no key types this character on the current layout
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

  KeyboardOutput& out_;
  PlaybackWatch& watch_;
  const uint8_t mode_;
  StopCause cause_ = StopCause::kNone;
  const std::function<bool()> stopped_ = [this] { return Stopped(); };
};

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
    // The first step always plays: a group that counts has typed something. A cause that came
    // before it is seen inside its hold or pause.
    if (i > 1 && player.Stopped()) return player.Cause();
    TKeyInfo& step = keyInfos[i];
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

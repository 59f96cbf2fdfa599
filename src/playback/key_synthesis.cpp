#include "playback/key_synthesis.h"

#include <functional>
#include <string>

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

void Tap(KeyboardOutput& out, uint8_t vk) {
  SendKey(out, vk, 0);
  SendKey(out, vk, KEYEVENTF_KEYUP);
}

void TypeChar(KeyboardOutput& out, char ch) {
  const int16_t scan = out.KeyScan(ch);
  if (scan == -1) return;  // no key types this character on the current layout
  const bool shift = (scan & kShiftBit) != 0;
  const bool ctrl = (scan & kCtrlBit) != 0;
  const bool alt = (scan & kAltBit) != 0;
  if (shift) SendKey(out, VK_SHIFT, 0);
  if (ctrl) SendKey(out, VK_CONTROL, 0);
  if (alt) SendKey(out, VK_MENU, 0);
  Tap(out, static_cast<uint8_t>(scan & 0xFF));
  if (alt) SendKey(out, VK_MENU, KEYEVENTF_KEYUP);
  if (ctrl) SendKey(out, VK_CONTROL, KEYEVENTF_KEYUP);
  if (shift) SendKey(out, VK_SHIFT, KEYEVENTF_KEYUP);
}

void PasteText(KeyboardOutput& out, const std::string& text) {
  out.SetClipboardText(text);
  SendKey(out, VK_CONTROL, 0);
  Tap(out, kVkV);
  SendKey(out, VK_CONTROL, KEYEVENTF_KEYUP);
}

void PlayVariable(KeyboardOutput& out, TKeyInfo& step) {
  TypeNumber(out, step.VarValue);
  // The counter wraps in two's complement; unsigned arithmetic makes that well defined.
  step.VarValue = static_cast<int64_t>(static_cast<uint64_t>(step.VarValue) +
                                       static_cast<uint64_t>(static_cast<int64_t>(step.VarStep)));
}

void PlayKey(KeyboardOutput& out, const TKeyInfo& step) {
  if (step.KeyValue == 0) return;
  if (step.CtrlKey) SendKey(out, VK_CONTROL, 0);
  if (step.ShiftKey) SendKey(out, VK_SHIFT, 0);
  if (step.AltKey) SendKey(out, VK_MENU, 0);
  Tap(out, step.KeyValue);
  if (step.AltKey) SendKey(out, VK_MENU, KEYEVENTF_KEYUP);
  if (step.ShiftKey) SendKey(out, VK_SHIFT, KEYEVENTF_KEYUP);
  if (step.CtrlKey) SendKey(out, VK_CONTROL, KEYEVENTF_KEYUP);
}

}  // namespace

void TypeNumber(KeyboardOutput& out, int64_t value) {
  for (char ch : std::to_string(value)) TypeChar(out, ch);
}

StopCause PlayGroup(KeyboardOutput& out, TKeyInfos& keyInfos, PlaybackWatch& watch) {
  StopCause cause = StopCause::kNone;
  const std::function<bool()> stopped = [&] {
    cause = watch.Cause();
    return cause != StopCause::kNone;
  };
  const int last = static_cast<int>(keyInfos.size()) - 1;
  for (int i = 1; i <= last; ++i) {
    // The first step always plays: a group that counts has typed something. A cause that came
    // before it is seen inside its pause.
    if (i > 1 && stopped()) return cause;
    TKeyInfo& step = keyInfos[i];
    switch (step.Kind) {
      case StepKind::kText:
        PasteText(out, step.Text);
        break;
      case StepKind::kVariable:
        PlayVariable(out, step);
        break;
      case StepKind::kKey:
        PlayKey(out, step);
        break;
    }
    // A negative pause would be a near-endless Sleep once converted; it pauses nothing.
    out.Sleep(step.Time > 0 ? static_cast<uint32_t>(step.Time) : 0, stopped);
    if (cause != StopCause::kNone) return cause;
  }
  return StopCause::kNone;
}

void PlayGroup(KeyboardOutput& out, TKeyInfos& keyInfos) {
  NoWatch none;
  PlayGroup(out, keyInfos, none);
}

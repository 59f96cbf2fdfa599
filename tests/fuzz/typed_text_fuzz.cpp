// Types arbitrary bytes as a text step on a small layout, with Caps Lock on or off, and reads
// the events back as a target would: each key translated in the modifiers and Caps Lock it is
// pressed in, each Unicode event as its UTF-16 unit, Enter as a line break. What the target
// reads must be the text as written, its broken bytes as U+FFFD and its line breaks ("\r\n",
// "\r" or "\n") as one each; every key pressed must be released, and no surrogate half may go
// out alone.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "../native/fake_keyboard_output.h"
#include "base/utf8.h"
#include "playback/key_synthesis.h"
#include "reading_reference.h"

namespace {

using reference::Check;

constexpr uint8_t kShift = 0x10, kCtrl = 0x11, kAlt = 0x12, kCaps = 0x14, kEnter = 0x0D;
constexpr int kUp = 2;

// Letters (Caps Lock turns them as Shift does, not both), digits and their shifted signs, the
// blank and the tab, and "€" behind AltGr and E: the keys' characters, and the layout's answer
// for each character.
int Translate(uint8_t vk, uint32_t, const KeyboardState::KeyStates& states, std::string& chars) {
  const bool shift = states[kShift] & 0x80, caps = states[kCaps] & 1;
  const bool altGr = (states[kCtrl] & 0x80) && (states[kAlt] & 0x80);
  chars.clear();
  if (altGr) {
    if (vk == 'E') chars = "\u20AC";
  } else if (vk >= 'A' && vk <= 'Z') {
    chars = std::string(1, static_cast<char>(shift != caps ? vk : vk + 32));
  } else if (vk >= '0' && vk <= '9') {
    chars = std::string(1, shift ? ")!@#$%^&*("[vk - '0'] : static_cast<char>(vk));
  } else if (vk == ' ' || vk == '\t') {
    chars = std::string(1, static_cast<char>(vk));
  }
  return chars.empty() ? 0 : 1;
}

std::map<char16_t, int16_t> Keys() {
  std::map<char16_t, int16_t> keys = {{u' ', ' '}, {u'\t', '\t'}, {u'\u20AC', 0x645}};
  for (char16_t c = 'a'; c <= 'z'; ++c) {
    keys[c] = static_cast<int16_t>(c - 32);
    keys[static_cast<char16_t>(c - 32)] = static_cast<int16_t>(0x100 | (c - 32));
  }
  for (int digit = 0; digit < 10; ++digit) {
    keys[static_cast<char16_t>('0' + digit)] = static_cast<int16_t>('0' + digit);
    keys[static_cast<char16_t>(")!@#$%^&*("[digit])] = static_cast<int16_t>(0x130 + digit);
  }
  return keys;
}

// The text as it must arrive.
std::string Expected(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    const char32_t point = NextCodePoint(text, at);
    if (point == '\r' && at < text.size() && text[at] == '\n') ++at;
    AppendUtf8(out, point == '\r' ? U'\n' : point);
  }
  return out;
}

// The events as a target reads them.
std::string Arrived(const std::vector<FakeKeyboardOutput::Event>& events, bool capsLock) {
  KeyboardState::KeyStates states{};
  if (capsLock) states[kCaps] = 1;
  std::map<int, int> down;
  std::u16string typed;
  for (const FakeKeyboardOutput::Event& e : events) {
    if (e.what == "sleep") continue;
    const bool up = (e.flags & kUp) != 0;
    const int key = e.what == "unicode" ? 0x10000 + e.vk : e.vk;
    down[key] += up ? -1 : 1;
    Check(down[key] == 0 || down[key] == 1, "a key pressed twice or released unpressed");
    if (e.what == "key" && (e.vk == kShift || e.vk == kCtrl || e.vk == kAlt)) {
      states[e.vk] = up ? 0 : 0x80;
    } else if (!up && e.what == "unicode") {
      typed += static_cast<char16_t>(e.vk);
    } else if (!up && e.vk == kEnter) {
      typed += u'\n';
    } else if (!up) {
      std::string chars;
      Check(Translate(static_cast<uint8_t>(e.vk), 0, states, chars) == 1,
            "a key that types nothing");
      typed += Utf16OfUtf8<char16_t>(chars);
    }
  }
  for (const auto& [key, count] : down) Check(count == 0, "a key left down");
  for (size_t i = 0; i < typed.size(); ++i) {
    const bool high = typed[i] >= 0xD800 && typed[i] <= 0xDBFF;
    const bool low = typed[i] >= 0xDC00 && typed[i] <= 0xDFFF;
    Check(!low || (i > 0 && typed[i - 1] >= 0xD800 && typed[i - 1] <= 0xDBFF), "a lone low half");
    Check(!high || (i + 1 < typed.size() && typed[i + 1] >= 0xDC00 && typed[i + 1] <= 0xDFFF),
          "a lone high half");
  }
  return Utf8OfUtf16<char16_t>(typed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool capsLock = (data[0] & 1) != 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  FakeKeyboardOutput out;
  out.layout = Keys();
  out.keyboard.layout = Translate;
  if (capsLock) out.keyboard.keys[kCaps] = FakeKeyboardState::kToggled;
  TKeyInfo step;
  step.Kind = StepKind::kText;
  step.Text = text;
  step.Mode = TextMode::kType;
  TKeyInfos table{TKeyInfo{}, step};
  PlayGroup(out, table);
  for (const auto& e : out.events) Check(e.what != "clip", "a typed text used the clipboard");
  Check(Arrived(out.events, capsLock) == Expected(text), "the text did not arrive as written");
  return 0;
}

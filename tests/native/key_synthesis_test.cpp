#include "playback/key_synthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

#include "base/user_error.h"
#include "fake_keyboard_output.h"
#include "fake_playback_watch.h"
#include "step_builders.h"
#include "platform/win_constants.h"

namespace {

using Ev = FakeKeyboardOutput::Event;
using F = FakeKeyboardOutput;
constexpr int kUp = win::KEYEVENTF_KEYUP;
constexpr int kExt = win::KEYEVENTF_EXTENDEDKEY;

// A table as compiling makes it: the title column's element first, the insertion column last.
TKeyInfos Table(std::vector<TKeyInfo> steps) {
  TKeyInfos t{KeyStep('Q', 99, true, true, true)};  // element 0 would play if not skipped
  t.insert(t.end(), steps.begin(), steps.end());
  t.push_back(TKeyInfo{});
  return t;
}

std::vector<Ev> Play(TKeyInfos& table, F& out) {
  PlayGroup(out, table);
  return out.events;
}

TEST(PlayGroup, KeyWithAllModifiersGivesEightEventsInOrder) {
  F out;
  TKeyInfos t = Table({KeyStep('A', 15, true, true, true)});
  EXPECT_EQ(Play(t, out),
            (std::vector<Ev>{F::Key(0x11, 0), F::Key(0x10, 0), F::Key(0x12, 0), F::Key('A', 0),
                             F::Key('A', kUp), F::Key(0x12, kUp), F::Key(0x10, kUp),
                             F::Key(0x11, kUp), F::Pause(15), F::Pause(0)}));
}

TEST(PlayGroup, TextStepPastesWithFourEventsWhateverItsKeyAndFlags) {
  for (const std::string text : {"Hello\r\nWorld", ""}) {
    F out;
    TKeyInfo step = TextStep(text, 7);
    step.KeyValue = 'Z';
    step.ShiftKey = step.CtrlKey = step.AltKey = true;
    TKeyInfos t = Table({step});
    EXPECT_EQ(Play(t, out),
              (std::vector<Ev>{F::Clip(text), F::Key(0x11, 0), F::Key(86, 0), F::Key(86, kUp),
                               F::Key(0x11, kUp), F::Pause(7), F::Pause(0)}));
  }
}

TEST(PlayGroup, KeyValueZeroOnlyPauses) {
  F out;
  TKeyInfos t = Table({KeyStep(0, 250, true, true, true)});
  EXPECT_EQ(Play(t, out), (std::vector<Ev>{F::Pause(250), F::Pause(0)}));
}

TEST(PlayGroup, EmptyTableAndLoneTitleElementSendNothing) {
  F out;
  TKeyInfos empty;
  PlayGroup(out, empty);
  TKeyInfos onlyTitle{KeyStep('Q', 5)};
  PlayGroup(out, onlyTitle);
  EXPECT_TRUE(out.events.empty());
}

// Compiling reads the kind from the name; playing goes by the kind alone.
TEST(PlayGroup, TheStepsKindDecidesNotItsName) {
  F out;
  TKeyInfo named = TextStep("x", 0);
  named.Kind = StepKind::kKey;  // a key step without a key, whatever its name says
  TKeyInfos t = Table({named});
  EXPECT_EQ(Play(t, out), (std::vector<Ev>{F::Pause(0), F::Pause(0)}));
}

TEST(PlayGroup, VariableCountsDownAcrossGroups) {
  F out;
  TKeyInfos t = Table({VarStep(7, -3)});
  std::vector<std::vector<Ev>> typed;
  for (int group = 0; group < 4; ++group) {
    out.events.clear();
    PlayGroup(out, t);
    typed.push_back(out.events);
  }
  EXPECT_EQ(typed[0],
            (std::vector<Ev>{F::Key('7', 0), F::Key('7', kUp), F::Pause(0), F::Pause(0)}));
  EXPECT_EQ(typed[1][0], F::Key('4', 0));
  EXPECT_EQ(typed[2][0], F::Key('1', 0));
  EXPECT_EQ(typed[3], (std::vector<Ev>{F::Key(0xBD, 0), F::Key(0xBD, kUp), F::Key('2', 0),
                                       F::Key('2', kUp), F::Pause(0), F::Pause(0)}));
  EXPECT_EQ(t[1].VarValue, -5);
}

TEST(PlayGroup, VariableAtLargestValueWraps) {
  F out;
  TKeyInfos t = Table({VarStep(std::numeric_limits<int64_t>::max(), 2)});
  PlayGroup(out, t);
  EXPECT_EQ(t[1].VarValue, std::numeric_limits<int64_t>::min() + 1);
  EXPECT_EQ(out.events.size(), 19u * 2 + 2);  // 9223372036854775807: 19 digits
  out.events.clear();
  PlayGroup(out, t);
  EXPECT_EQ(out.events.front(), F::Key(0xBD, 0));  // the wrapped value types with its sign
}

TEST(PlayGroup, ClipboardFailureEndsTheGroupAtOnce) {
  F out;
  out.clipboardLocked = true;
  TKeyInfos t = Table({VarStep(1, 1), TextStep("x", 10), KeyStep('B', 10)});
  EXPECT_THROW(
      {
        try {
          PlayGroup(out, t);
        } catch (const UserError& e) {
          EXPECT_STREQ(e.what(), "Cannot open clipboard");
          throw;
        }
      },
      UserError);
  EXPECT_EQ(out.events, (std::vector<Ev>{F::Key('1', 0), F::Key('1', kUp), F::Pause(0)}));
  EXPECT_EQ(t[1].VarValue, 2);  // the variable already played keeps its advanced value
}

// The watch is asked inside each pause and before each step but the first. Stopped at either,
// the group ends there with every key it pressed released, and says why.
TEST(PlayGroup, AStopEndsTheGroupAtTheNextStepBoundaryWithNoKeyLeftDown) {
  const struct {
    int stopAfter;  // questions answered "go on" first
    size_t events;  // events played by then
  } cases[] = {
      {0, 7},   // inside the first step's pause: Ctrl+Shift+A pressed, released, paused
      {1, 7},   // before the second step
      {2, 13},  // inside the text step's pause
      {4, 16},  // inside the last step's pause
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stopAfter);
    F out;
    FakePlaybackWatch watch;
    watch.cause = StopCause::kKey;
    watch.stopAfter = c.stopAfter;
    TKeyInfos t = Table({KeyStep('A', 400, true, true), TextStep("x", 400), KeyStep('B', 400)});
    EXPECT_EQ(PlayGroup(out, t, watch), StopCause::kKey);
    EXPECT_EQ(out.events.size(), c.events);
    std::map<int, int> down;
    for (const Ev& e : out.events)
      if (e.what == "key") down[e.vk] += (e.flags & kUp) ? -1 : 1;
    for (const auto& [vk, count] : down) EXPECT_EQ(count, 0) << "key " << vk << " left down";
  }
}

TEST(PlayGroup, AGroupNobodyStopsPlaysToItsEnd) {
  F out;
  FakePlaybackWatch watch;
  TKeyInfos t = Table({KeyStep('A', 400), KeyStep('B', 400)});
  EXPECT_EQ(PlayGroup(out, t, watch), StopCause::kNone);
  EXPECT_EQ(out.events.size(), 7u);
  EXPECT_EQ(watch.asked, 5) << "inside each of the three pauses and before the last two steps";
}

TEST(PlayGroup, NegativePauseSleepsNothing) {
  F out;
  TKeyInfos t = Table({KeyStep(0, -5)});
  EXPECT_EQ(Play(t, out), (std::vector<Ev>{F::Pause(0), F::Pause(0)}));
}

TEST(SendKey, ExtendedFlagOnExactlyTheExtendedKeys) {
  struct Range {
    int first, last;
  };
  const std::vector<Range> extended = {
      {0x21, 0x28},  // Page Up, Page Down, End, Home, the arrows
      {0x2C, 0x2E},  // Print Screen, Insert, Delete
      {0x5B, 0x5D},  // both Windows keys, Applications
      {0x6F, 0x6F},  // the keypad's divide
      {0x90, 0x90},  // Num Lock
      {0xA3, 0xA3},  // right Ctrl
      {0xA5, 0xB7},  // right Alt, the browser, volume, media and launch keys
  };
  for (int vk = 1; vk < 256; ++vk) {
    F out;
    SendKey(out, static_cast<uint8_t>(vk), 0);
    SendKey(out, static_cast<uint8_t>(vk), kUp);
    const bool isExt = std::any_of(extended.begin(), extended.end(),
                                   [vk](Range r) { return vk >= r.first && vk <= r.last; });
    const int ext = isExt ? kExt : 0;
    EXPECT_EQ(out.events, (std::vector<Ev>{F::Key(vk, ext), F::Key(vk, kUp | ext)})) << vk;
  }
}

// Keys typed by hand into the key value: the key keeps its extended flag on press and release
// while the generic modifiers around it go without.
TEST(PlayGroup, HandTypedKeysGoOutAsTheKeyboardSendsThem) {
  struct Case {
    const char* name;
    TKeyInfo step;
    std::vector<Ev> events;
  };
  const std::vector<Case> cases = {
      {"Shift+Left",
       KeyStep(0x25, 0, true),
       {F::Key(0x10, 0), F::Key(0x25, kExt), F::Key(0x25, kUp | kExt), F::Key(0x10, kUp)}},
      {"Ctrl+right Alt",
       KeyStep(0xA5, 0, false, true),
       {F::Key(0x11, 0), F::Key(0xA5, kExt), F::Key(0xA5, kUp | kExt), F::Key(0x11, kUp)}},
      {"right Ctrl", KeyStep(0xA3), {F::Key(0xA3, kExt), F::Key(0xA3, kUp | kExt)}},
      {"left Alt", KeyStep(0xA4), {F::Key(0xA4, 0), F::Key(0xA4, kUp)}},
      {"Alt+Volume Up",
       KeyStep(0xAF, 0, false, false, true),
       {F::Key(0x12, 0), F::Key(0xAF, kExt), F::Key(0xAF, kUp | kExt), F::Key(0x12, kUp)}},
      {"Launch App2", KeyStep(0xB7), {F::Key(0xB7, kExt), F::Key(0xB7, kUp | kExt)}},
  };
  for (const Case& c : cases) {
    F out;
    TKeyInfos t = Table({c.step});
    std::vector<Ev> expected = c.events;
    expected.insert(expected.end(), {F::Pause(0), F::Pause(0)});
    EXPECT_EQ(Play(t, out), expected) << c.name;
  }
}

// The layout's answer for '1' decides which modifiers go around its key: Shift, Ctrl and Alt
// pressed in that order and released in reverse; the answer's higher bits press nothing.
TEST(TypeNumber, PressesTheModifiersTheLayoutAsksFor) {
  constexpr int kShift = 0x10, kCtrl = 0x11, kAlt = 0x12, kOne = '1';
  struct Case {
    int16_t answer;
    std::vector<Ev> events;
  };
  const std::vector<Case> cases = {
      {0x0031, {F::Key(kOne, 0), F::Key(kOne, kUp)}},
      {0x0131, {F::Key(kShift, 0), F::Key(kOne, 0), F::Key(kOne, kUp), F::Key(kShift, kUp)}},
      {0x0231, {F::Key(kCtrl, 0), F::Key(kOne, 0), F::Key(kOne, kUp), F::Key(kCtrl, kUp)}},
      {0x0431, {F::Key(kAlt, 0), F::Key(kOne, 0), F::Key(kOne, kUp), F::Key(kAlt, kUp)}},
      {0x0631,  // AltGr
       {F::Key(kCtrl, 0), F::Key(kAlt, 0), F::Key(kOne, 0), F::Key(kOne, kUp), F::Key(kAlt, kUp),
        F::Key(kCtrl, kUp)}},
      {0x0731,
       {F::Key(kShift, 0), F::Key(kCtrl, 0), F::Key(kAlt, 0), F::Key(kOne, 0), F::Key(kOne, kUp),
        F::Key(kAlt, kUp), F::Key(kCtrl, kUp), F::Key(kShift, kUp)}},
      {0x3931,  // Hankaku and the two reserved bits beside Shift
       {F::Key(kShift, 0), F::Key(kOne, 0), F::Key(kOne, kUp), F::Key(kShift, kUp)}},
      {0x0061, {F::Key('a', 0), F::Key('a', kUp)}},  // the key is the answer's, not the digit's
      {-1, {}},                                      // no key types the character: skipped
  };
  for (const Case& c : cases) {
    F out;
    out.layout = {{'1', c.answer}};
    TypeNumber(out, 1);
    EXPECT_EQ(out.events, c.events) << std::hex << c.answer;
  }
}

// Each character gets its own modifiers, all released before the next character.
TEST(TypeNumber, ModifiersDoNotCarryOverToTheNextCharacter) {
  F out;
  out.layout = {{'-', 0x06BD}, {'1', 0x0131}};
  TypeNumber(out, -12);
  EXPECT_EQ(out.events, (std::vector<Ev>{F::Key(0x11, 0), F::Key(0x12, 0), F::Key(0xBD, 0),
                                         F::Key(0xBD, kUp), F::Key(0x12, kUp), F::Key(0x11, kUp),
                                         F::Key(0x10, 0), F::Key('1', 0), F::Key('1', kUp),
                                         F::Key(0x10, kUp), F::Key('2', 0), F::Key('2', kUp)}));
}

TEST(TypeNumber, ZeroAndNegativeExtremes) {
  F out;
  TypeNumber(out, 0);
  EXPECT_EQ(out.events, (std::vector<Ev>{F::Key('0', 0), F::Key('0', kUp)}));
  out.events.clear();
  TypeNumber(out, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(out.events.size(), 20u * 2);  // "-9223372036854775808"
}

}  // namespace

namespace {

TKeyInfo Held(TKeyInfo step, int32_t hold) {
  step.Hold = hold;
  return step;
}

// The hold keeps the step's own key down between its modifiers, which go down first and up
// last; a hold of 0 or less is no hold at all.
TEST(PlayGroup, AHoldKeepsTheStepsKeyDownInsideItsModifiers) {
  const int kC = 0x11, kS = 0x10, kA = 0x12;
  const struct {
    const char* name;
    TKeyInfo step;
    std::vector<Ev> events;
  } cases[] = {
      {"key with modifiers",
       Held(KeyStep('A', 15, true, true, true), 50),
       {F::Key(kC, 0), F::Key(kS, 0), F::Key(kA, 0), F::Key('A', 0), F::Pause(50), F::Key('A', kUp),
        F::Key(kA, kUp), F::Key(kS, kUp), F::Key(kC, kUp), F::Pause(15)}},
      {"text step",
       Held(TextStep("x", 5), 40),
       {F::Clip("x"), F::Key(kC, 0), F::Key(86, 0), F::Pause(40), F::Key(86, kUp), F::Key(kC, kUp),
        F::Pause(5)}},
      {"variable step, each digit",
       Held(VarStep(12, 1), 30),
       {F::Key('1', 0), F::Pause(30), F::Key('1', kUp), F::Key('2', 0), F::Pause(30),
        F::Key('2', kUp), F::Pause(0)}},
      {"negative hold",
       Held(KeyStep('B', 0), -20),
       {F::Key('B', 0), F::Key('B', kUp), F::Pause(0)}},
      {"no key", Held(KeyStep(0, 7), 200), {F::Pause(7)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    F out;
    TKeyInfos t = Table({c.step});
    std::vector<Ev> expected = c.events;
    expected.push_back(F::Pause(0));  // the insertion column's
    EXPECT_EQ(Play(t, out), expected);
  }
}

// A stop inside a hold releases the held key, then its modifiers, and ends the group there:
// no further digit, pause or step.
TEST(PlayGroup, AStopInsideAHoldReleasesTheKeysAndEndsTheGroup) {
  const struct {
    const char* name;
    TKeyInfo step;
    std::vector<Ev> events;
  } cases[] = {
      {"key",
       Held(KeyStep('A', 400, true, true), 1000),
       {F::Key(0x11, 0), F::Key(0x10, 0), F::Key('A', 0), F::Pause(1000), F::Key('A', kUp),
        F::Key(0x10, kUp), F::Key(0x11, kUp)}},
      {"variable", Held(VarStep(34, 1), 1000), {F::Key('3', 0), F::Pause(1000), F::Key('3', kUp)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    F out;
    FakePlaybackWatch watch;
    watch.cause = StopCause::kMouse;
    TKeyInfos t = Table({c.step, KeyStep('B', 400)});
    EXPECT_EQ(PlayGroup(out, t, watch), StopCause::kMouse);
    EXPECT_EQ(out.events, c.events);
    EXPECT_EQ(watch.asked, 1);
  }
}

// With scan codes every event of every kind of step carries the scan-code flag, and extended
// keys keep theirs.
TEST(PlayGroup, ScanCodesFlagEveryEventAndKeepTheExtendedFlag) {
  constexpr int kScan = win::KEYEVENTF_SCANCODE;
  F out;
  TKeyInfos t = Table({KeyStep(0x25, 0, true), TextStep("x"), VarStep(7, 1)});
  PlayGroup(out, t, true);
  EXPECT_EQ(out.events,
            (std::vector<Ev>{
                F::Key(0x10, kScan), F::Key(0x25, kScan | kExt), F::Key(0x25, kScan | kExt | kUp),
                F::Key(0x10, kScan | kUp), F::Pause(0), F::Clip("x"), F::Key(0x11, kScan),
                F::Key(86, kScan), F::Key(86, kScan | kUp), F::Key(0x11, kScan | kUp), F::Pause(0),
                F::Key('7', kScan), F::Key('7', kScan | kUp), F::Pause(0), F::Pause(0)}));
}

}  // namespace

namespace {

constexpr int kShiftVk = 0x10, kCtrlVk = 0x11, kAltVk = 0x12, kCapsVk = 0x14;

// A small layout, as the keyboard translates its keys: a to z (the capital with Shift or Caps
// Lock, not both), 1 and "!" on one key, "€" with AltGr and E, and behind AltGr and 2 a dead
// key, which types nothing of its own.
int SmallLayout(uint8_t vk, uint32_t, const KeyboardState::KeyStates& states, std::string& chars) {
  const bool shift = (states[kShiftVk] & 0x80) != 0;
  const bool caps = (states[kCapsVk] & 0x01) != 0;
  const bool altGr = (states[kCtrlVk] & 0x80) && (states[kAltVk] & 0x80);
  if (altGr && vk == 'E') chars = "\u20AC";
  if (altGr && vk == '2') {
    chars = "~";
    return -1;
  }
  if (altGr) return chars.empty() ? 0 : 1;
  if (vk >= 'A' && vk <= 'Z')
    chars = std::string(1, static_cast<char>(shift != caps ? vk : vk + 32));
  if (vk == '1') chars = shift ? "!" : "1";
  if (vk == ' ') chars = " ";
  return chars.empty() ? 0 : 1;
}

// The same layout's answers for characters, as VkKeyScan gives them.
std::map<char16_t, int16_t> SmallLayoutKeys() {
  std::map<char16_t, int16_t> keys = {
      {u'1', '1'}, {u'!', 0x131}, {u' ', ' '}, {u'\u20AC', 0x645}, {u'~', 0x632}};
  for (char16_t c = 'a'; c <= 'z'; ++c) {
    keys[c] = static_cast<int16_t>(c - 32);
    keys[static_cast<char16_t>(c - 32)] = static_cast<int16_t>(0x100 | (c - 32));
  }
  return keys;
}

TKeyInfo Typed(const std::string& text, int32_t hold = 0) {
  TKeyInfo step = TextStep(text, 3);
  step.Mode = TextMode::kType;
  step.Hold = hold;
  return step;
}

std::vector<Ev> Events(std::initializer_list<std::vector<Ev>> parts) {
  std::vector<Ev> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<Ev> Plain(int vk) {
  return {F::Key(vk, 0), F::Key(vk, kUp)};
}
std::vector<Ev> Shifted(int vk) {
  return {F::Key(kShiftVk, 0), F::Key(vk, 0), F::Key(vk, kUp), F::Key(kShiftVk, kUp)};
}
std::vector<Ev> AltGr(int vk) {
  return {F::Key(kCtrlVk, 0), F::Key(kAltVk, 0),   F::Key(vk, 0),
          F::Key(vk, kUp),    F::Key(kAltVk, kUp), F::Key(kCtrlVk, kUp)};
}
std::vector<Ev> Unicode(char16_t unit) {
  return {F::Unicode(unit, 0), F::Unicode(unit, kUp)};
}

class TypedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    out.layout = SmallLayoutKeys();
    out.keyboard.layout = SmallLayout;
  }

  std::vector<Ev> Play(const TKeyInfo& step) {
    TKeyInfos t = Table({step});
    PlayGroup(out, t);
    return out.events;
  }

  F out;
};

// Each character as its key with the modifiers that the layout asks for, or, where the layout
// has no key that types it, as a Unicode event; never the clipboard.
TEST_F(TypedTextTest, EachCharacterGoesOutAsItsKeyOrAsAUnicodeEvent) {
  const struct {
    const char* name;
    std::string text;
    bool capsLock;
    std::vector<Ev> events;
  } cases[] = {
      {"ASCII", "ab 1", false, Events({Plain('A'), Plain('B'), Plain(' '), Plain('1')})},
      {"a letter needing Shift", "aB!", false, Events({Plain('A'), Shifted('B'), Shifted('1')})},
      {"an AltGr character", "\u20AC", false, AltGr('E')},
      {"a character the layout lacks", "\u03BB", false, Unicode(0x03BB)},
      {"a dead key behind AltGr", "~", false, Unicode('~')},
      {"beyond U+FFFF: both halves down, then up",
       "\U0001F600",
       false,
       {F::Unicode(0xD83D, 0), F::Unicode(0xDE00, 0), F::Unicode(0xDE00, kUp),
        F::Unicode(0xD83D, kUp)}},
      {"line breaks", "a\r\nb\nc\rd", false,
       Events({Plain('A'), Plain(0x0D), Plain('B'), Plain(0x0D), Plain('C'), Plain(0x0D),
               Plain('D')})},
      {"Caps Lock on: Shift flipped for the letters alone", "aB1!\u20AC", true,
       Events({Shifted('A'), Plain('B'), Plain('1'), Shifted('1'), AltGr('E')})},
      {"broken UTF-8 and a lone surrogate half",
       "a\xFF"
       "b\xED\xA0\x80",
       false,
       Events({Plain('A'), Unicode(0xFFFD), Plain('B'), Unicode(0xFFFD), Unicode(0xFFFD),
               Unicode(0xFFFD)})},
      {"empty", "", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    out.events.clear();
    out.keyboard.keys.clear();
    if (c.capsLock) out.keyboard.keys[kCapsVk] = FakeKeyboardState::kToggled;
    EXPECT_EQ(Play(Typed(c.text)), Events({c.events, {F::Pause(3), F::Pause(0)}}));
  }
}

// The hold keeps each character's key down inside its modifiers, and a Unicode event's unit as
// long; scan codes go with the keys but not with the Unicode events, which carry no key.
TEST_F(TypedTextTest, HoldsAndScanCodesApplyToEachCharacter) {
  constexpr int kScan = win::KEYEVENTF_SCANCODE;
  EXPECT_EQ(Play(Typed("A\u03BB", 40)),
            (std::vector<Ev>{F::Key(kShiftVk, 0), F::Key('A', 0), F::Pause(40), F::Key('A', kUp),
                             F::Key(kShiftVk, kUp), F::Unicode(0x03BB, 0), F::Pause(40),
                             F::Unicode(0x03BB, kUp), F::Pause(3), F::Pause(0)}));
  out.events.clear();
  TKeyInfos t = Table({Typed("a\u03BB")});
  PlayGroup(out, t, true);
  EXPECT_EQ(out.events,
            (std::vector<Ev>{F::Key('A', kScan), F::Key('A', kScan | kUp), F::Unicode(0x03BB, 0),
                             F::Unicode(0x03BB, kUp), F::Pause(3), F::Pause(0)}));
}

// The watch is asked between characters: a stop there ends the group with the characters
// typed so far and no key left down.
TEST_F(TypedTextTest, AStopBetweenCharactersEndsTheGroupThere) {
  FakePlaybackWatch watch;
  watch.cause = StopCause::kKey;
  watch.stopAfter = 1;
  TKeyInfos t = Table({Typed("aBc"), KeyStep('Z')});
  EXPECT_EQ(PlayGroup(out, t, watch), StopCause::kKey);
  EXPECT_EQ(out.events, Events({Plain('A'), Shifted('B')}));
  EXPECT_EQ(watch.asked, 2);
}

}  // namespace

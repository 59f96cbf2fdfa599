#include "editor/key_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "fake_keyboard_state.h"
#include "fake_text_measure.h"
#include "grid_steps.h"
#include "platform/hotkey_port.h"
#include "platform/win_constants.h"

namespace {

constexpr uint8_t kF5 = 0x74;
constexpr uint8_t kVolumeUp = 0xAF;
constexpr uint8_t kNumpad5 = 0x65;
constexpr uint32_t kNotepadThread = 77;
constexpr KeyboardState::Layout kFrenchLayout = 0x040C040C;

// Letters, digits and the keypad's digits on a United States layout, as ToAscii reads the
// states: capitals with Shift or Caps Lock, control characters with Ctrl.
int UsLayout(uint8_t vk, uint32_t, const KeyboardState::KeyStates& states, std::string& chars) {
  const bool shift = (states[win::VK_SHIFT] & 0x80) != 0;
  const bool caps = (states[win::VK_CAPITAL] & 0x01) != 0;
  const bool ctrl = (states[win::VK_CONTROL] & 0x80) != 0;
  if (vk >= 'A' && vk <= 'Z')
    chars = ctrl ? std::string(1, static_cast<char>(vk - 'A' + 1))
                 : std::string(1, static_cast<char>(shift != caps ? vk : vk + 32));
  else if (vk >= '0' && vk <= '9')
    chars = shift ? std::string(1, ")!@#$%^&*("[vk - '0']) : std::string(1, static_cast<char>(vk));
  else if (vk >= win::VK_NUMPAD0 && vk <= win::VK_NUMPAD0 + 9)
    chars = std::string(1, static_cast<char>('0' + vk - win::VK_NUMPAD0));
  else if (vk == win::VK_ESCAPE)
    chars = "\x1b";
  else
    return 0;
  return 1;
}

// Events as the hook delivers them into another program's window, on a clock the test moves.
class KeyRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keyboard.layout = UsLayout;
    keyboard.threadLayouts[kNotepadThread] = kFrenchLayout;
    recorder.Start();
  }

  // The hook reads the modifiers as the system holds them at the key-down.
  HookedKey Event(uint8_t vk, bool down) const {
    HookedKey key;
    key.vk = vk;
    key.scanCode = 0x1E;
    key.down = down;
    key.time = now;
    key.targetThread = kNotepadThread;
    const auto held = [&](std::initializer_list<uint8_t> keys) {
      return std::ranges::any_of(keys, [&](uint8_t k) { return systemHeld.contains(k); });
    };
    key.shift = down && held({win::VK_SHIFT, win::VK_LSHIFT, win::VK_RSHIFT});
    key.ctrl = down && held({win::VK_CONTROL, win::VK_LCONTROL, win::VK_RCONTROL});
    key.alt = down && held({win::VK_MENU, win::VK_LMENU, win::VK_RMENU});
    key.win = down && held({win::VK_LWIN, win::VK_RWIN});
    return key;
  }
  // A key pressed or released as the hook sees it and the system holds it.
  bool Down(uint8_t vk) {
    systemHeld.insert(vk);
    return recorder.Take(Event(vk, true));
  }
  bool Up(uint8_t vk) {
    systemHeld.erase(vk);
    return recorder.Take(Event(vk, false));
  }
  void Tap(uint8_t vk) {
    Down(vk);
    Up(vk);
  }
  void Wait(uint32_t ms) { now += ms; }

  std::vector<std::string> Steps() const { return StepsOf(grid); }

  FakeTextMeasure measure;
  FakeKeyboardState keyboard;
  KeystrokeGrid grid{measure, keyboard};
  std::vector<Hotkey> hotkeys = {{0x7A, 0}, {0x7B, 0}};
  KeyRecorder recorder{grid, keyboard, [this](uint8_t vk, uint8_t modifiers) {
                         return std::ranges::find(hotkeys, Hotkey{vk, modifiers}) != hotkeys.end();
                       }};
  uint32_t now = 5000;
  // The keys down as the system sees them, whether the hook saw them go down or not.
  std::set<uint8_t> systemHeld;
};

// Each step's hold runs from its key-down to its key-up, its pause from that up to the next
// recorded key-down.
TEST_F(KeyRecorderTest, TypedKeysBecomeStepsWithModifiersAsSeenHoldsAndPauses) {
  Down('A');
  Wait(40);
  Up('A');
  Wait(60);
  Down('B');
  Up('B');
  Wait(300);
  Down(win::VK_LSHIFT);
  Wait(24);
  Down('C');
  Up('C');
  Up(win::VK_LSHIFT);
  Wait(175);
  Tap(kF5);
  Wait(103);
  Tap(win::VK_LEFT);
  EXPECT_EQ(Steps(),
            (std::vector<std::string>{"a|65|0|0|0|60|40", "b|66|0|0|0|320|0", "C|67|1|0|0|180|0",
                                      "F5|116|0|0|0|100|0", "Left|37|0|0|0|0|0"}));
  // The names were read on the layout of the thread that received the keys.
  EXPECT_EQ(keyboard.lastLayout, kFrenchLayout);
  EXPECT_EQ(grid.Col(), grid.ColCount() - 1);
}

TEST_F(KeyRecorderTest, NamesComeFromTheMenuThenTheTypedKeyRuleThenTheCode) {
  struct Case {
    const char* what;
    std::vector<uint8_t> held;
    uint8_t vk;
    const char* step;
  };
  const Case cases[] = {
      {"menu name of a key that types a character", {}, win::VK_ESCAPE, "Esc|27|0|0|0|0"},
      {"menu name, not the key's character", {}, win::VK_RETURN, "Enter|13|0|0|0|0"},
      {"menu name with another caption", {}, win::VK_LWIN, "Left_Win|91|0|0|0|0"},
      {"menu name with Shift", {win::VK_RSHIFT}, win::VK_TAB, "Tab|9|1|0|0|0"},
      {"typed character with Shift", {win::VK_SHIFT}, '1', "!|49|1|0|0|0"},
      {"keypad digit", {}, kNumpad5, "Num5|101|0|0|0|0"},
      {"Ctrl: the grid would not take it", {win::VK_LCONTROL}, 'C', "67|67|0|1|0|0"},
      {"Alt", {win::VK_LMENU}, 'X', "88|88|0|0|1|0"},
      {"AltGr: Ctrl and Alt", {win::VK_LCONTROL, win::VK_RMENU}, '2', "50|50|0|1|1|0"},
      {"no character and no menu item", {}, kVolumeUp, "175|175|0|0|0|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid.DeleteAll();
    systemHeld.clear();
    recorder.Start();
    for (uint8_t vk : c.held) Down(vk);
    EXPECT_TRUE(Down(c.vk));
    EXPECT_EQ(Steps(), std::vector<std::string>{c.step});
  }
}

TEST_F(KeyRecorderTest, CapsLockIsFollowedFromItsStateAtTheStartAndItsOwnPresses) {
  keyboard.keys[win::VK_CAPITAL] = FakeKeyboardState::kToggled;
  recorder.Start();
  Tap('Q');
  Tap(win::VK_CAPITAL);
  Tap('Q');
  Down(win::VK_SHIFT);
  Tap('Q');
  EXPECT_EQ(Steps(), (std::vector<std::string>{"Q|81|0|0|0|0|0", "Caps_Lock|20|0|0|0|0|0",
                                               "q|81|0|0|0|0|0", "Q|81|1|0|0|0|0"}));
}

TEST_F(KeyRecorderTest, KeysThatMakeNoStepAddNothingAndLeaveThePauseToTheNextKey) {
  Tap('A');
  Wait(100);
  HookedKey own = Event('X', true);
  own.intoOwnWindow = true;
  EXPECT_FALSE(recorder.Take(own));
  HookedKey injected = Event('Y', true);
  injected.ours = true;
  EXPECT_FALSE(recorder.Take(injected));
  for (uint8_t vk : {win::VK_SHIFT, win::VK_CONTROL, win::VK_MENU, win::VK_LSHIFT, win::VK_RSHIFT,
                     win::VK_LCONTROL, win::VK_RCONTROL, win::VK_LMENU, win::VK_RMENU}) {
    EXPECT_FALSE(Down(vk)) << int{vk};
    EXPECT_FALSE(Up(vk)) << int{vk};
  }
  EXPECT_FALSE(Up('B'));
  // A bare hotkey never reaches a window; with Shift it is an ordinary key.
  EXPECT_FALSE(Down(0x7A));
  Up(0x7A);
  Wait(50);
  Down(win::VK_SHIFT);
  EXPECT_TRUE(Down(0x7B));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"a|65|0|0|0|150|0", "F12|123|1|0|0|0"}));
}

// A combination that is a hotkey makes no step, with either side of its modifiers; its key
// with other modifiers, or none, is a key like any other. The Windows key is a key of the
// editor's, and its own key-down stays a step.
TEST_F(KeyRecorderTest, HotkeyCombinationsMakeNoStep) {
  hotkeys = {{'P', win::MOD_CONTROL | win::MOD_ALT}, {'O', win::MOD_SHIFT | win::MOD_WIN}};
  const struct {
    std::vector<uint8_t> held;
    uint8_t vk;
    bool records;
  } cases[] = {
      {{win::VK_LCONTROL, win::VK_LMENU}, 'P', false},
      {{win::VK_RCONTROL, win::VK_RMENU}, 'P', false},
      {{win::VK_LSHIFT, win::VK_RWIN}, 'O', false},
      {{win::VK_LCONTROL}, 'P', true},
      {{win::VK_LCONTROL, win::VK_LMENU, win::VK_LSHIFT}, 'P', true},
      {{win::VK_LSHIFT}, 'O', true},
      {{}, 'P', true},
  };
  const int columns = grid.ColCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.vk)) + " with " +
                 std::to_string(c.held.size()) + " held");
    for (uint8_t vk : c.held) Down(vk);
    EXPECT_EQ(Down(c.vk), c.records);
    Up(c.vk);
    for (uint8_t vk : c.held) Up(vk);
  }
  EXPECT_EQ(grid.ColCount(), columns + 4 + 1);
}

// The modifier cells and the name follow the system's state at the key-down, not the events
// the hook happened to see.
TEST_F(KeyRecorderTest, ModifiersAreAsTheSystemHoldsThemAtEachKeyDown) {
  struct Case {
    const char* what;
    std::vector<std::pair<uint8_t, bool>> seen;  // events the hook saw before the key
    std::set<uint8_t> held;                      // the system's modifiers at the key-down
    uint8_t vk;
    const char* step;
  };
  const Case cases[] = {
      {"Shift held since before Record", {}, {win::VK_LSHIFT}, '1', "!|49|1|0|0|0"},
      {"right Shift held since before Record", {}, {win::VK_RSHIFT}, 'A', "A|65|1|0|0|0"},
      {"Ctrl and Alt released on the secure desktop",
       {{win::VK_LCONTROL, true}, {win::VK_LMENU, true}},
       {},
       'A',
       "a|65|0|0|0|0"},
      {"Shift's key-up went to an elevated window",
       {{win::VK_SHIFT, true}},
       {},
       '1',
       "1|49|0|0|0|0"},
      {"Alt pressed since Record, its key-down unseen", {}, {win::VK_LMENU}, 'X', "88|88|0|0|1|0"},
      {"a key-up seen without its key-down",
       {{win::VK_RCONTROL, false}},
       {win::VK_RCONTROL},
       'V',
       "86|86|0|1|0|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid.DeleteAll();
    systemHeld.clear();
    recorder.Start();
    for (const auto& [vk, down] : c.seen) recorder.Take(Event(vk, down));
    systemHeld = c.held;
    EXPECT_TRUE(Down(c.vk));
    EXPECT_EQ(Steps(), std::vector<std::string>{c.step});
  }
}

// Naming a key typed into another program must not change what that program types: where the
// system can, the translation leaves the keyboard state alone; elsewhere a dead key is never
// translated, since that would store it at the moment the target translates the same key.
TEST_F(KeyRecorderTest, NamingAKeyLeavesTheTargetsKeyboardStateAlone) {
  constexpr uint8_t kCircumflex = 0xDD;  // a dead key of the French layout
  keyboard.deadKeys = {kCircumflex};
  keyboard.layout = [](uint8_t vk, uint32_t scanCode, const KeyboardState::KeyStates& states,
                       std::string& chars) {
    if (vk != kCircumflex) return UsLayout(vk, scanCode, states, chars);
    chars = "^";
    return -1;
  };
  struct Case {
    const char* what;
    bool keepsState;
    std::vector<uint8_t> held;
    uint8_t vk;
    std::vector<std::string> calls;
    const char* step;
  };
  const Case cases[] = {
      {"ordinary key, state kept", true, {}, 'A', {"ToUnicodeEx 65 flags 4"}, "a|65|0|0|0|0"},
      {"dead key, state kept",
       true,
       {},
       kCircumflex,
       {"ToUnicodeEx 221 flags 4"},
       "221|221|0|0|0|0"},
      {"ordinary key, older system",
       false,
       {},
       'A',
       {"CharOfKey 65", "ToUnicodeEx 65 flags 0"},
       "a|65|0|0|0|0"},
      {"dead key, older system: not translated",
       false,
       {},
       kCircumflex,
       {"CharOfKey 221"},
       "221|221|0|0|0|0"},
      {"dead key with Shift, older system",
       false,
       {win::VK_SHIFT},
       kCircumflex,
       {"CharOfKey 221"},
       "221|221|1|0|0|0"},
      {"menu name: nothing translated", false, {}, win::VK_ESCAPE, {}, "Esc|27|0|0|0|0"},
      {"with Ctrl: nothing translated", true, {win::VK_LCONTROL}, 'A', {}, "65|65|0|1|0|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid.DeleteAll();
    systemHeld.clear();
    recorder.Start();
    keyboard.keepsState = c.keepsState;
    for (uint8_t vk : c.held) Down(vk);
    keyboard.calls.clear();
    keyboard.lastLayout = 0;
    EXPECT_TRUE(Down(c.vk));
    EXPECT_EQ(keyboard.calls, c.calls);
    if (!c.calls.empty()) {
      EXPECT_EQ(keyboard.lastLayout, kFrenchLayout);
    }
    EXPECT_EQ(Steps(), std::vector<std::string>{c.step});
  }
}

// Each repeat ends the hold of the step before it: the key stays down in playback as it was.
TEST_F(KeyRecorderTest, AHeldKeysRepeatsAreStepsOfTheirOwn) {
  Down('B');
  Wait(500);
  Down('B');
  Wait(33);
  Down('B');
  Wait(12);
  Up('B');
  EXPECT_EQ(Steps(),
            (std::vector<std::string>{"b|66|0|0|0|0|500", "b|66|0|0|0|0|30", "b|66|0|0|0|0|10"}));
}

// Keys that overlap (the next down before the previous up) have no pause between them; each
// hold is still its own key's down to up, rounded and cut as pauses are. A key still down when
// the recording ends keeps no hold.
TEST_F(KeyRecorderTest, OverlappingKeysHoldEachTheirOwnTimeWithNoPause) {
  Down('A');
  Wait(30);
  Down('B');
  Wait(44);
  Up('A');
  Wait(100);
  Up('B');
  Wait(207);
  Down('C');
  Wait(12000);
  Up('C');
  Down('D');
  EXPECT_EQ(Steps(), (std::vector<std::string>{"a|65|0|0|0|0|70", "b|66|0|0|0|210|140",
                                               "c|67|0|0|0|0|10000", "d|68|0|0|0|0"}));
}

TEST_F(KeyRecorderTest, PausesAreRoundedToTenMillisecondsAndCutAtTenSeconds) {
  const struct {
    uint32_t gap;
    const char* text;
  } cases[] = {{0, "0"},
               {4, "0"},
               {5, "10"},
               {304, "300"},
               {305, "310"},
               {9994, "9990"},
               {9995, "10000"},
               {10000, "10000"},
               {10001, "10000"},
               {600000, "10000"},
               {0xFFFFFFFF, "10000"}};
  for (const auto& c : cases) EXPECT_EQ(KeyRecorder::PauseText(c.gap), c.text) << c.gap;
}

TEST_F(KeyRecorderTest, APauseAcrossTheClocksWrapIsTheTimeBetween) {
  now = 0xFFFFFF00;
  Tap('A');
  now = 0x64;
  Tap('B');
  EXPECT_EQ(grid.Cell(1, KeystrokeGrid::kTimeRow), "360");
}

TEST_F(KeyRecorderTest, StepsGoInAtTheCurrentColumnAndAWiderPauseWidensTheColumn) {
  FontInfo sevenPixels;  // the fake measurer's 7 pixels a character
  sevenPixels.height = -14;
  grid.SetFont(sevenPixels);
  grid.AddKeystroke("x", "88");
  grid.AddKeystroke("y", "89");
  grid.SetCurrentCell(2, 0);
  Tap('A');
  Wait(12345);
  Tap('B');
  EXPECT_EQ(Steps(), (std::vector<std::string>{"x|88|0|0|0|0", "a|65|0|0|0|10000|0",
                                               "b|66|0|0|0|0|0", "y|89|0|0|0|0"}));
  // "10000" is 35 pixels wide, plus 2; "b" and "0" keep the default width, plus 2.
  EXPECT_EQ(grid.ColWidth(2), 37);
  EXPECT_EQ(grid.ColWidth(3), 28);
}

// The user Alt+Tabs back to the program: the Tab went down in the other program and comes up
// in the program's own window. That key-up makes no step but ends the Tab step's hold, and
// Take says that it changed the grid, so that the editor brings its view in step; a key-up
// there that ends no hold changes nothing.
TEST_F(KeyRecorderTest, AKeyUpInTheProgramsOwnWindowEndsAHoldAndSaysSo) {
  FontInfo sevenPixels;  // the fake measurer's 7 pixels a character
  sevenPixels.height = -14;
  grid.SetFont(sevenPixels);
  Down(win::VK_LMENU);
  Down(win::VK_TAB);
  Wait(12345);
  systemHeld.erase(win::VK_TAB);
  HookedKey up = Event(win::VK_TAB, false);
  up.intoOwnWindow = true;
  EXPECT_TRUE(recorder.Take(up));
  EXPECT_EQ(Steps(), std::vector<std::string>{"Tab|9|0|0|1|0|10000"});
  // "10000" is 35 pixels wide, plus 2.
  EXPECT_EQ(grid.ColWidth(1), 37);

  HookedKey altUp = Event(win::VK_LMENU, false);
  altUp.intoOwnWindow = true;
  EXPECT_FALSE(recorder.Take(altUp));
  EXPECT_FALSE(recorder.Take(up));
}

TEST_F(KeyRecorderTest, AStepTheUserMovedOrDeletedKeepsItsPauseAndHold) {
  Down('A');
  grid.SetCurrentCell(1, 0);
  grid.DeleteStep();
  grid.AddKeystroke("x", "88");
  Wait(100);
  Up('A');
  Wait(200);
  Tap('B');
  Wait(200);
  Tap('C');
  EXPECT_EQ(Steps(),
            (std::vector<std::string>{"x|88|0|0|0|0", "b|66|0|0|0|200|0", "c|67|0|0|0|0|0"}));
}

}  // namespace

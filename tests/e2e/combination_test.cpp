// Hotkeys with modifiers, pressed and held from another process as a user holds them (the
// program takes such keys for the user's), play into a target window of the test's own that
// logs the modifiers down for it at each key it receives and the characters typed. The group's
// keys arrive with exactly the modifiers of their steps; while the user holds the hotkey's
// modifiers after the group they are down for the system again, and once the user lets go no
// key is left down; the target's menu bar was never activated. A press of Alt alone at the end
// shows that the target would have counted an activation.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "fake_key_file_grid.h"
#include "key_log_target.h"
#include "keyfile/key_file.h"
#include "keyfile/string_byte_sink.h"
#include "keys.h"
#include "platform/win32_ansi_code_page.h"
#include "program.h"
#include "test_folder.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

// A key the test presses after the others to know that the target has taken them all.
constexpr BYTE kMarker = VK_F24;

void Send(BYTE vk, bool up = false) {
  INPUT input = wt::KeyInput(vk, up);
  SendInput(1, &input, sizeof input);
}

// No key is down for the system; the mouse buttons are left out.
bool NothingDown() {
  for (int vk = VK_BACK; vk < 0xFF; ++vk)
    if (GetAsyncKeyState(vk) & 0x8000) return false;
  return true;
}

std::string Described(const std::vector<wt::LoggedKey>& keys) {
  std::string text;
  for (const wt::LoggedKey& key : keys) {
    text += static_cast<char>(key.vk);
    if (key.ctrl) text += "+Ctrl";
    if (key.alt) text += "+Alt";
    if (key.shift) text += "+Shift";
    text += " ";
  }
  return text;
}

class CombinationTest : public ::testing::Test {
 protected:
  // The program with a group of the letter steps (name, code, Shift cell) with pauses of
  // pause ms, to play times, and the two hotkeys picked; the target in front.
  void Start(const std::vector<std::vector<std::string>>& steps,
             const wt::Program::HotkeyPick& hotkey1, const wt::Program::HotkeyPick& hotkey2,
             const std::string& pause = "30", const std::string& times = "1") {
    ASSERT_TRUE(folder_.Made());
    FakeKeyFileGrid grid;
    grid.state.repeatText = times;
    for (const auto& step : steps) grid.AddStep(40, {step[0], step[1], step[2], "0", "0", pause});
    StringByteSink bytes;
    WriteKeyFile(bytes, grid, 96, Win32AnsiCodePage());
    const std::string path = folder_.Path() + "letters.swq";
    std::ofstream(path, std::ios::binary) << bytes.Bytes();

    ASSERT_TRUE(target_.Ready());
    program_.emplace(STROKEWRIGHT_EXE, "\"" + path + "\"");
    ASSERT_TRUE(program_->ConfirmHotkeys(hotkey1, hotkey2))
        << wt::WaitForMessageBox(program_->Pid(), 0ms).text;
    ASSERT_TRUE(target_.Focus());
    wt::ParkPointer();
  }

  // The letters that reached the target, once the last of them has.
  std::vector<wt::LoggedKey> Letters(BYTE last) const {
    EXPECT_TRUE(wt::WaitFor(
        [&] {
          const std::vector<BYTE> keys = target_.Keys();
          return std::find(keys.begin(), keys.end(), last) != keys.end();
        },
        10s))
        << Described(target_.LoggedKeys());
    std::vector<wt::LoggedKey> letters;
    for (const wt::LoggedKey& key : target_.LoggedKeys())
      if (key.vk >= 'A' && key.vk <= 'Z') letters.push_back(key);
    return letters;
  }

  // The user lets go of keys: nothing is down for the system afterwards, and the target, once
  // it has taken them, has had no activation of its menu bar. Then Alt alone activates it.
  void LetGoAndExpectNoMenu(const std::vector<BYTE>& keys) {
    for (BYTE vk : keys) Send(vk, true);
    EXPECT_TRUE(wt::WaitFor(NothingDown)) << "a key is still down";
    ExpectMenuActivations(0);
    Send(VK_MENU);
    Send(VK_MENU, true);
    ExpectMenuActivations(1);
  }

  // Once the target has taken every key sent before the marker.
  void ExpectMenuActivations(int count) {
    const auto markers = [&] {
      const std::vector<BYTE> keys = target_.Keys();
      return std::count(keys.begin(), keys.end(), kMarker);
    };
    const auto before = markers();
    Send(kMarker);
    Send(kMarker, true);
    EXPECT_TRUE(wt::WaitFor([&] { return markers() > before; }));
    EXPECT_EQ(target_.MenuActivations(), count);
  }

  wt::TestFolder folder_{"combination"};
  wt::KeyLogTarget target_{true};
  std::optional<wt::Program> program_;
};

// Hotkey 1 is Ctrl+Alt+P, held down as a user holds it until the run has ended.
TEST_F(CombinationTest, AHeldCombinationPlaysEachStepWithItsOwnModifiersAlone) {
  ASSERT_NO_FATAL_FAILURE(Start({{"A", "65", "0"}, {"B", "66", "1"}, {"C", "67", "0"}},
                                {"P", MOD_CONTROL | MOD_ALT}, {"F12", 0}));
  Send(VK_CONTROL);
  Send(VK_MENU);
  Send('P');
  const std::vector<wt::LoggedKey> letters = Letters('C');
  ASSERT_EQ(letters.size(), 3u) << Described(target_.LoggedKeys());
  const struct {
    BYTE vk;
    bool shift;
  } expected[] = {{'A', false}, {'B', true}, {'C', false}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(letters[i].vk, expected[i].vk) << Described(letters);
    EXPECT_FALSE(letters[i].ctrl) << Described(letters);
    EXPECT_FALSE(letters[i].alt) << Described(letters);
    EXPECT_EQ(letters[i].shift, expected[i].shift) << Described(letters);
  }
  EXPECT_TRUE(wt::WaitFor([&] { return target_.Typed().size() >= 3; }));
  EXPECT_EQ(target_.Typed(), "aBc");
  // The run of one group ends at the next request and releases its hotkeys; Ctrl and Alt,
  // still held, are down for the system again.
  EXPECT_TRUE(wt::WaitFor([] { return !wt::HotkeyHeld('P', MOD_CONTROL | MOD_ALT); }));
  EXPECT_TRUE(wt::WaitFor([] { return GetAsyncKeyState(VK_CONTROL) < 0; }));
  EXPECT_TRUE(GetAsyncKeyState(VK_MENU) < 0);
  EXPECT_EQ(program_->Current(), "1");
  LetGoAndExpectNoMenu({'P', VK_MENU, VK_CONTROL});
}

// The user holds a modifier and presses hotkey 2's key with it, and keeps holding it while the
// group of plain letters plays: they arrive as plain letters. Alt, which the target saw go down
// alone (the system keeps the hotkey's key from it), is released without activating the bar.
TEST_F(CombinationTest, AModifierHeldByTheUserNeverReachesTheGroup) {
  const struct {
    const char* what;
    BYTE modifier;
    wt::Program::HotkeyPick hotkey2;
  } cases[] = {{"Shift held, hotkey 2 Shift+F12", VK_SHIFT, {"F12", MOD_SHIFT}},
               {"Alt held, hotkey 2 Alt+F9", VK_MENU, {"F9", MOD_ALT}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    program_.reset();
    target_.Clear();
    ASSERT_NO_FATAL_FAILURE(
        Start({{"A", "65", "0"}, {"B", "66", "0"}, {"C", "67", "0"}}, {"F11", 0}, c.hotkey2));
    const BYTE key = static_cast<BYTE>(c.hotkey2.key == "F12" ? VK_F12 : VK_F9);
    Send(c.modifier);
    Send(key);
    Send(key, true);
    const std::vector<wt::LoggedKey> letters = Letters('C');
    ASSERT_EQ(letters.size(), 3u) << Described(target_.LoggedKeys());
    for (const wt::LoggedKey& letter : letters) {
      EXPECT_FALSE(letter.shift || letter.ctrl || letter.alt) << Described(letters);
    }
    EXPECT_TRUE(wt::WaitFor([&] { return target_.Typed().size() >= 3; }));
    EXPECT_EQ(target_.Typed(), "abc");
    EXPECT_TRUE(wt::WaitFor([&] { return GetAsyncKeyState(c.modifier) < 0; }))
        << "the held modifier is down for the system again";
    EXPECT_TRUE(wt::WaitFor([&] { return program_->Current() == "1"; }));
    LetGoAndExpectNoMenu({c.modifier});
  }
}

// Pressed again in the middle of a group, the whole combination pauses the run as hotkey 1
// does: Ctrl and Alt, the user's own down, wait for the P after them, and nothing is typed
// with them; no group plays after the press, and no key is left down.
TEST_F(CombinationTest, TheCombinationPressedDuringAGroupPausesTheRun) {
  std::vector<std::vector<std::string>> steps(8, {"X", "88", "0"});
  ASSERT_NO_FATAL_FAILURE(Start(steps, {"P", MOD_CONTROL | MOD_ALT}, {"F12", 0}, "150", "3"));
  for (BYTE vk : {BYTE{VK_CONTROL}, BYTE{VK_MENU}, BYTE{'P'}}) Send(vk);
  for (BYTE vk : {BYTE{'P'}, BYTE{VK_MENU}, BYTE{VK_CONTROL}}) Send(vk, true);
  ASSERT_TRUE(wt::WaitFor([&] { return Letters('X').size() >= 3; }, 10s));
  for (BYTE vk : {BYTE{VK_CONTROL}, BYTE{VK_MENU}, BYTE{'P'}}) Send(vk);
  for (BYTE vk : {BYTE{'P'}, BYTE{VK_MENU}, BYTE{VK_CONTROL}}) Send(vk, true);
  const size_t atPress = Letters('X').size();
  // Nothing more for longer than a group would take.
  EXPECT_FALSE(wt::WaitFor([&] { return Letters('X').size() > atPress + 1; }, 1500ms))
      << Described(target_.LoggedKeys());
  EXPECT_LT(Letters('X').size(), steps.size());
  for (const wt::LoggedKey& letter : Letters('X'))
    EXPECT_FALSE(letter.ctrl || letter.alt) << Described(target_.LoggedKeys());
  EXPECT_EQ(program_->Current(), "1");
  EXPECT_TRUE(wt::WaitFor(NothingDown)) << "a key is still down";
}

}  // namespace

// The user always wins: a group of eight "x" with 400 ms pauses types into Wine's notepad,
// and stops within one step when the person at the keyboard presses a key (xdotool's key
// reaches Wine as a physical one) or clicks, or presses hotkey 1 in the middle of a pause. The
// group counts as played, the run pauses, and hotkey 1 then plays the next group whole.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

#include "fake_key_file_grid.h"
#include "keyfile/key_file.h"
#include "platform/win32_ansi_code_page.h"
#include "keyfile/string_byte_sink.h"
#include "keys.h"
#include "notepad.h"
#include "program.h"
#include "test_folder.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

constexpr size_t kSteps = 8;

class StopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Made());
    FakeKeyFileGrid grid;
    grid.state.repeatText = "2";
    for (size_t i = 0; i < kSteps; ++i) grid.AddStep(40, {"X", "88", "0", "0", "0", "400"});
    StringByteSink bytes;
    WriteKeyFile(bytes, grid, 96, Win32AnsiCodePage());
    const std::string path = folder_.Path() + "eight.swq";
    std::ofstream(path, std::ios::binary) << bytes.Bytes();

    ASSERT_TRUE(notepad_.Ready());
    program_.emplace(STROKEWRIGHT_EXE, "\"" + path + "\"");
    ASSERT_TRUE(program_->ConfirmHotkeys()) << wt::WaitForMessageBox(program_->Pid(), 0ms).text;
    ASSERT_NO_FATAL_FAILURE(PressInNotepad(VK_F11));
    ASSERT_TRUE(wt::WaitFor([&] { return Typed() >= 3; }, 10s)) << notepad_.Text();
  }

  void PressInNotepad(BYTE vk) {
    SetForegroundWindow(notepad_.Window());
    ASSERT_TRUE(wt::WaitFor([&] { return GetForegroundWindow() == notepad_.Window(); }));
    wt::Tap(vk);
  }

  size_t Typed() const { return notepad_.Text().size(); }

  // Runs input on the Linux side and returns once it has been given, with what notepad held
  // by then.
  size_t GiveFromOutside(const std::string& xdotool) {
    const std::string done = "/tmp/strokewright-stop-" + std::to_string(GetCurrentProcessId());
    DeleteFileA(wt::WinPath(done).c_str());
    EXPECT_TRUE(wt::RunUnixShell("xdotool " + xdotool + " && touch " + done));
    EXPECT_TRUE(wt::WaitFor(
        [&] { return GetFileAttributesA(wt::WinPath(done).c_str()) != INVALID_FILE_ATTRIBUTES; },
        5s));
    const size_t typed = Typed();
    DeleteFileA(wt::WinPath(done).c_str());
    return typed;
  }

  // Notepad stops growing within one step of typedAtStop and stays so for three pauses; the
  // stopped group counts. Then hotkey 1 plays the second group whole and the run ends.
  void ExpectStoppedThenGoesOn(size_t typedAtStop, size_t stepsInFlight) {
    const bool grew = wt::WaitFor([&] { return Typed() > typedAtStop + stepsInFlight; }, 1200ms);
    EXPECT_FALSE(grew) << "notepad kept growing: " << Typed() << " after " << typedAtStop;
    const size_t stopped = Typed();
    EXPECT_LT(stopped, kSteps);
    EXPECT_TRUE(wt::WaitFor([&] { return program_->Current() == "1"; }));

    ASSERT_NO_FATAL_FAILURE(PressInNotepad(VK_F11));
    EXPECT_TRUE(wt::WaitFor([&] { return Typed() == stopped + kSteps; }, 15s))
        << Typed() << " after " << stopped;
    EXPECT_TRUE(wt::WaitFor([&] { return program_->Current() == "2"; }));
    EXPECT_TRUE(wt::WaitFor([] { return !wt::HotkeyHeld(VK_F11); }));
  }

  wt::TestFolder folder_{"stop"};
  wt::Notepad notepad_;
  std::optional<wt::Program> program_;
};

// The X input focus goes to notepad first, where Wine already has the focus: the window
// manager of the test display never moves it by itself.
TEST_F(StopTest, AKeyOfTheUserStopsTheGroupWithinOneStep) {
  const std::string window = std::to_string(wt::XWindowOf(notepad_.Window()));
  const size_t typed = GiveFromOutside("windowfocus --sync " + window + " key shift");
  ExpectStoppedThenGoesOn(typed, 1);
}

// Pressed right after an "x" arrived, hotkey 1 falls into that step's pause: nothing more
// arrives.
TEST_F(StopTest, Hotkey1PressedInAPauseStopsTheGroupAtOnce) {
  const size_t typed = Typed();
  wt::Tap(VK_F11);
  ExpectStoppedThenGoesOn(typed, 0);
}

TEST_F(StopTest, AClickIntoNotepadStopsTheGroup) {
  RECT area;
  GetWindowRect(notepad_.Edit(), &area);
  const std::string at = std::to_string((area.left + area.right) / 2) + " " +
                         std::to_string((area.top + area.bottom) / 2);
  const size_t typed = GiveFromOutside("mousemove " + at + " click 1");
  ExpectStoppedThenGoesOn(typed, 1);
}

}  // namespace

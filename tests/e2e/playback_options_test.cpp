// The group's playback options through the real program, opened from a keystroke file that
// holds them, into Wine's notepad. A window of another program that comes to the front while
// the group types (here the edit window of a small tool) stops the group at the next step: at
// most one more "x" arrives anywhere, the group counts, and hotkey 1 goes on into notepad once
// it is in front again; with the option off the group types on into that window. A group that
// switches to another program with its own Alt+Tab goes on there. A run that repeats until
// stopped plays past its repeat count until hotkey 1 pauses it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "fake_key_file_grid.h"
#include "keyfile/key_file.h"
#include "keyfile/string_byte_sink.h"
#include "keys.h"
#include "notepad.h"
#include "platform/win32_ansi_code_page.h"
#include "program.h"
#include "test_folder.h"
#include "tool_process.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;
using Column = FakeKeyFileGrid::Column;

constexpr size_t kSteps = 6;
const Column kX = {"X", "88", "0", "0", "0", "300"};

size_t CountOf(const std::string& text, char c) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), c));
}

class PlaybackOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Made());
    ASSERT_TRUE(notepad_.Ready());
  }

  // The program with a group of these steps and options, armed.
  void Start(const std::vector<Column>& steps, const PlaybackOptions& options,
             const std::string& repeat = "2") {
    FakeKeyFileGrid grid;
    grid.state.repeatText = repeat;
    for (const Column& step : steps) grid.AddStep(40, step);
    grid.state.options.playback = options;
    StringByteSink bytes;
    WriteKeyFile(bytes, grid, 96, Win32AnsiCodePage());
    const std::string path = folder_.Path() + "group.swq";
    std::ofstream(path, std::ios::binary) << bytes.Bytes();
    program_.emplace(STROKEWRIGHT_EXE, "\"" + path + "\"");
    ASSERT_TRUE(program_->ConfirmHotkeys()) << wt::WaitForMessageBox(program_->Pid(), 0ms).text;
  }

  // The window in front until it stays there: the one that the program's dialog took the
  // front from may be told so late and take it back.
  static void InFront(HWND window) {
    ASSERT_TRUE(wt::WaitFor([&] {
      SetForegroundWindow(window);
      return GetForegroundWindow() == window;
    }));
  }

  void PressInNotepad(BYTE vk) {
    ASSERT_NO_FATAL_FAILURE(InFront(notepad_.Window()));
    wt::Tap(vk);
  }

  size_t NotepadX() const { return CountOf(notepad_.Text(), 'x'); }

  // The window of another program that comes to the front during the group, as a pop-up does.
  struct PopUp {
    PopUp() {
      const std::vector<HWND> edits = wt::TopWindows(tool.Pid(), "Edit");
      if (tool.Ready() && !edits.empty()) edit = edits.front();
    }
    std::string Text() const { return wt::WindowText(edit); }
    wt::ToolProcess tool{TOOLS_DIR "/edit_target.exe", "", "StrokewrightTargetReady",
                         "StrokewrightReleaseTarget"};
    HWND edit = nullptr;
  };

  // Plays the group of kSteps "x" into notepad and brings a pop-up to the front after the
  // third: what notepad held by then.
  size_t PopUpAfterThreeX(std::optional<PopUp>& popUp) {
    EXPECT_NO_FATAL_FAILURE(PressInNotepad(VK_F11));
    EXPECT_TRUE(wt::WaitFor([&] { return NotepadX() >= 3; }, 10s)) << notepad_.Text();
    popUp.emplace();
    EXPECT_NE(popUp->edit, nullptr);
    EXPECT_NO_FATAL_FAILURE(InFront(popUp->edit));
    return NotepadX();
  }

  wt::TestFolder folder_{"options"};
  wt::Notepad notepad_;
  std::optional<wt::Program> program_;
};

TEST_F(PlaybackOptionsTest, AnotherProgramInFrontStopsTheGroupAndHotkey1GoesOnInNotepad) {
  ASSERT_NO_FATAL_FAILURE(Start(std::vector<Column>(kSteps, kX), PlaybackOptions{}));
  std::optional<PopUp> popUp;
  const size_t atSwitch = PopUpAfterThreeX(popUp);
  ASSERT_TRUE(popUp && popUp->edit);
  // Four pauses' time: at most the one "x" that was on its way arrives, anywhere.
  const auto typed = [&] { return NotepadX() + CountOf(popUp->Text(), 'x'); };
  EXPECT_FALSE(wt::WaitFor([&] { return typed() > atSwitch + 1; }, 1200ms))
      << notepad_.Text() << " / " << popUp->Text();
  const size_t stopped = NotepadX();
  EXPECT_LT(stopped, kSteps);
  EXPECT_TRUE(wt::WaitFor([&] { return program_->Current() == "1"; })) << program_->Current();

  // Hotkey 1 with notepad in front again: the next group, whole, into notepad.
  ASSERT_NO_FATAL_FAILURE(PressInNotepad(VK_F11));
  EXPECT_TRUE(wt::WaitFor([&] { return NotepadX() == stopped + kSteps; }, 15s))
      << NotepadX() << " after " << stopped;
  EXPECT_TRUE(wt::WaitFor([&] { return program_->Current() == "2"; }));
  EXPECT_LE(CountOf(popUp->Text(), 'x'), 1u);
}

TEST_F(PlaybackOptionsTest, WithTheOptionOffTheGroupTypesOnIntoTheWindowInFront) {
  PlaybackOptions options;
  options.stopOnFrontChange = false;
  ASSERT_NO_FATAL_FAILURE(Start(std::vector<Column>(kSteps, kX), options));
  std::optional<PopUp> popUp;
  const size_t atSwitch = PopUpAfterThreeX(popUp);
  ASSERT_TRUE(popUp && popUp->edit);
  EXPECT_TRUE(wt::WaitFor([&] { return NotepadX() + CountOf(popUp->Text(), 'x') == kSteps; }, 5s))
      << notepad_.Text() << " / " << popUp->Text();
  EXPECT_GE(CountOf(popUp->Text(), 'x'), kSteps - atSwitch - 1);
  EXPECT_TRUE(wt::WaitFor([&] { return program_->Current() == "1"; }));
}

// The first target hands the front to notepad on Alt+Tab, as the shell would: the group goes
// on there, every "y" after the switch in notepad.
TEST_F(PlaybackOptionsTest, AGroupThatSwitchesWithItsOwnAltTabGoesOnInTheOtherProgram) {
  char window[16];
  wsprintfA(window, "%lx", reinterpret_cast<unsigned long>(notepad_.Window()));
  wt::ToolProcess first{TOOLS_DIR "/edit_target.exe", window, "StrokewrightTargetReady",
                        "StrokewrightReleaseTarget"};
  ASSERT_TRUE(first.Ready());
  const std::vector<HWND> edits = wt::TopWindows(first.Pid(), "Edit");
  ASSERT_FALSE(edits.empty());
  const Column kY = {"Y", "89", "0", "0", "0", "300"};
  ASSERT_NO_FATAL_FAILURE(
      Start({kX, {"Tab", "9", "0", "0", "1", "300"}, kY, kY, kY, kY}, PlaybackOptions{}, "1"));
  ASSERT_NO_FATAL_FAILURE(InFront(edits.front()));
  wt::Tap(VK_F11);
  EXPECT_TRUE(wt::WaitFor([&] { return CountOf(notepad_.Text(), 'y') == 4; }, 10s))
      << notepad_.Text() << " / " << wt::WindowText(edits.front());
  EXPECT_TRUE(wt::WaitFor([&] { return program_->Current() == "1"; }));
  EXPECT_EQ(wt::WindowText(edits.front()), "x");
}

TEST_F(PlaybackOptionsTest, UntilStoppedPlaysPastTheRepeatCountUntilHotkey1) {
  PlaybackOptions options;
  options.untilStopped = true;
  ASSERT_NO_FATAL_FAILURE(Start({{"X", "88", "0", "0", "0", "40"}}, options));
  EXPECT_EQ(program_->Total(), "Unlimited");
  ASSERT_NO_FATAL_FAILURE(PressInNotepad(VK_F11));
  const auto count = [&] { return std::atoi(program_->Current().c_str()); };
  EXPECT_TRUE(wt::WaitFor([&] { return count() >= 5; }, 10s)) << program_->Current();
  wt::Tap(VK_F11);
  // Paused: the count stands still, one "x" for each group counted.
  int last = -1;
  EXPECT_TRUE(wt::WaitFor(
      [&] {
        const int now = count();
        const bool still = now == last && NotepadX() == static_cast<size_t>(now);
        last = now;
        Sleep(150);
        return still;
      },
      5s))
      << program_->Current() << " / " << NotepadX();
  EXPECT_GT(count(), 2);
}

}  // namespace

// Where two features meet in the real program: a keystroke file handed over by a second start
// while a run types into Wine's notepad. The new group ends the old run at once; nothing of it
// is played while the Set Hotkey dialog asks for the new group's keys, and it plays only when
// they are armed and pressed.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <fstream>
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

// A group of one key step with its pause, repeated repeat times, written to path.
void WriteKeyGroup(const std::string& path, char key, const char* pause, const char* repeat) {
  FakeKeyFileGrid grid;
  grid.state.repeatText = repeat;
  const std::string name(1, key);
  grid.AddStep(40, {name, std::to_string(key), "0", "0", "0", pause});
  StringByteSink bytes;
  WriteKeyFile(bytes, grid, 96, Win32AnsiCodePage());
  std::ofstream(path, std::ios::binary) << bytes.Bytes();
}

void PressIn(HWND window, BYTE vk) {
  SetForegroundWindow(window);
  ASSERT_TRUE(wt::WaitFor([&] { return GetForegroundWindow() == window; }));
  wt::Tap(vk);
}

TEST(MeetingTest, AFileHandedOverDuringARunEndsItAndPlaysNothingUntilArmed) {
  wt::TestFolder folder("meeting");
  ASSERT_TRUE(folder.Made());
  const std::string running = folder.Path() + "running.swq";
  const std::string handed = folder.Path() + "handed.swq";
  WriteKeyGroup(running, 'X', "400", "60");
  WriteKeyGroup(handed, 'E', "0", "1");

  wt::Notepad notepad;
  ASSERT_TRUE(notepad.Ready());
  wt::Program program(STROKEWRIGHT_EXE, "\"" + running + "\"");
  ASSERT_NE(program.MainWindow(), nullptr);
  ASSERT_TRUE(program.ConfirmHotkeys()) << wt::WaitForMessageBox(program.Pid(), 0ms).text;
  ASSERT_NO_FATAL_FAILURE(PressIn(notepad.Window(), VK_F11));
  ASSERT_TRUE(wt::WaitFor([&] { return notepad.Text().size() >= 2; }, 10s)) << notepad.Text();

  EXPECT_EQ(wt::RunToEnd(STROKEWRIGHT_EXE, "\"" + handed + "\"", [] {}), 0);
  HWND dialog = program.WaitForWindow("TFmHotKey", 15s);
  ASSERT_NE(dialog, nullptr) << wt::WaitForMessageBox(program.Pid(), 0ms).text;
  EXPECT_EQ(program.Total(), "1");

  // The request that the old run's chain had queued must not play the new group into the
  // dialog, and the old group must not go on: the count stays 0 and notepad stops growing
  // (a key already on its way may still land).
  program.Settle();
  std::string typed = notepad.Text();
  const bool changed = wt::WaitFor(
      [&] {
        const std::string now = notepad.Text();
        if (now.size() > typed.size() + 1) return true;
        return program.Current() != "0";
      },
      2s);
  EXPECT_FALSE(changed) << "count " << program.Current() << ", notepad " << notepad.Text();
  EXPECT_FALSE(wt::HotkeyHeld(VK_F11)) << "the old run's hotkeys are released";

  ASSERT_TRUE(program.ConfirmHotkeys()) << wt::WaitForMessageBox(program.Pid(), 0ms).text;
  typed = notepad.Text();
  ASSERT_NO_FATAL_FAILURE(PressIn(notepad.Window(), VK_F12));
  EXPECT_TRUE(wt::WaitFor([&] { return notepad.Text() == typed + "e"; }, 10s)) << notepad.Text();
  EXPECT_TRUE(wt::WaitFor([&] { return program.Current() == "1"; }));
  EXPECT_EQ(program.Close(), 0);
}

}  // namespace

// The road from Explorer: the real program started with a keystroke file on its command line
// (as a registered file type or "Open with" starts it), the Set Hotkey dialog's OK, and F11
// typing the group into Wine's notepad.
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
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

TEST(OpenWith, AFileOnTheCommandLinePlaysIntoNotepadWithF11) {
  // Three key steps, "o", "k", "!" (Shift+1 on the US layout), repeated twice.
  FakeKeyFileGrid grid;
  grid.state.repeatText = "2";
  grid.AddStep(40, {"O", "79", "0", "0", "0", "0"});
  grid.AddStep(40, {"K", "75", "0", "0", "0", "0"});
  grid.AddStep(40, {"1", "49", "1", "0", "0", "0"});
  StringByteSink bytes;
  WriteKeyFile(bytes, grid, 96, Win32AnsiCodePage());
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  const std::string path = std::string(folder) + "open with e2e.swq";
  std::ofstream(path, std::ios::binary) << bytes.Bytes();

  wt::Notepad notepad;
  ASSERT_TRUE(notepad.Ready());
  wt::Program program(STROKEWRIGHT_EXE, "\"" + path + "\"");
  ASSERT_NE(program.MainWindow(), nullptr);

  ASSERT_TRUE(program.ConfirmHotkeys()) << wt::WaitForMessageBox(program.Pid(), 0ms).text;
  ASSERT_TRUE(wt::WaitFor([] { return wt::HotkeyHeld(VK_F11); }));

  SetForegroundWindow(notepad.Window());
  ASSERT_TRUE(wt::WaitFor([&] { return GetForegroundWindow() == notepad.Window(); }));
  wt::Tap(VK_F11);
  EXPECT_TRUE(wt::WaitFor([&] { return notepad.Text() == "ok!ok!"; }, 10s)) << notepad.Text();
  EXPECT_EQ(program.Close(), 0);
  DeleteFileA(path.c_str());
}

// A file that ends inside its columns: the read error is thrown deep in the reader and caught
// at the command's end, where it shows as the error box, in the program as it ships, whose
// link keeps only the unwind tables of the functions it reaches (scripts/link_pruned.sh). A
// table missing on the way would end the program instead.
TEST(OpenWith, AFileThatEndsEarlyShowsTheReadErrorAndTheProgramGoesOn) {
  FakeKeyFileGrid grid;
  for (int i = 0; i < 20; ++i) grid.AddStep(40, {"A", "65", "0", "0", "0", "5"});
  StringByteSink bytes;
  WriteKeyFile(bytes, grid, 96, Win32AnsiCodePage());
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  const std::string path = std::string(folder) + "ends early e2e.swq";
  std::ofstream(path, std::ios::binary) << bytes.Bytes().substr(0, bytes.Bytes().size() - 100);

  wt::Program program(STROKEWRIGHT_EXE, "\"" + path + "\"");
  ASSERT_NE(program.MainWindow(), nullptr);
  const wt::MessageBoxInfo box = wt::WaitForMessageBox(program.Pid(), 10s);
  ASSERT_NE(box.hwnd, nullptr);
  EXPECT_EQ(box.caption, "Strokewright");
  EXPECT_EQ(box.text, "Stream read error.");
  wt::CloseMessageBox(box.hwnd);
  program.Settle();
  EXPECT_TRUE(program.Running());
  EXPECT_EQ(program.Close(), 0);
  DeleteFileA(path.c_str());
}

}  // namespace

// A group in a folder named "Ελλάδα 日本", with a copy of the real program beside it: opened
// by the program's Open dialog (which starts in the program's own folder), by its command line
// and by a second start's hand-over, and each time compiled with the file's total; and
// /register, whose Open command names the program by its path there.
#include <gtest/gtest.h>
#include <windows.h>
#include <dlgs.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/win32_ansi_code_page.h"
#include "clicks.h"
#include "fake_key_file_grid.h"
#include "keyfile/key_file.h"
#include "keyfile/string_byte_sink.h"
#include "platform/win32_text.h"
#include "program.h"
#include "test_folder.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

constexpr char kGroupName[] = "Grüße 😀.swq";

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

std::string KeyFileBytes(const std::string& repeat) {
  FakeKeyFileGrid grid;
  grid.state.repeatText = repeat;
  grid.AddStep(40, {"Q", "81", "0", "0", "0", "0"});
  StringByteSink sink;
  WriteKeyFile(sink, grid, 96, Win32AnsiCodePage());
  return sink.Bytes();
}

// The Open command of the registered file type, as the registry holds it; nothing when none.
std::optional<std::string> OpenCommand() {
  wchar_t value[1024] = {};
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_CURRENT_USER,
                   L"Software\\Classes\\Strokewright.KeystrokeFile\\shell\\open\\command", nullptr,
                   RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
    return std::nullopt;
  return Utf8(value);
}

class UnicodePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Made());
    ASSERT_TRUE(CopyFileW(Wide(wt::WinPath(STROKEWRIGHT_EXE)).c_str(), Wide(exe_).c_str(), FALSE));
    ASSERT_TRUE(wt::WriteFileBytes(group_, KeyFileBytes("7")));
  }

  wt::TestFolder folder_{"unicode_path", "Ελλάδα 日本"};
  const std::string exe_ = folder_.Path() + "Strokewright.exe";
  const std::string group_ = folder_.Path() + kGroupName;
};

TEST_F(UnicodePathTest, TheGroupIsOpenedByTheOpenDialogTheCommandLineAndASecondStart) {
  struct Road {
    const char* what;
    std::function<void(std::optional<wt::Program>&)> open;
  };
  const Road roads[] = {
      {"the Open dialog",
       [&](std::optional<wt::Program>& program) {
         program.emplace(exe_);
         wt::ClickAt(program->MainWindow(), 60, 95);  // Open Keystroke
         // The first file dialog of a process takes Wine a while to build.
         HWND dialog = program->WaitForWindow("#32770", 30s);
         ASSERT_NE(dialog, nullptr) << "no file dialog";
         // The file's name alone: the dialog finds it in the folder it starts in.
         HWND name = GetDlgItem(dialog, cmb13);
         if (!name) name = GetDlgItem(dialog, edt1);
         ASSERT_NE(name, nullptr);
         wt::SetWindowTextUtf8(name, kGroupName);
         PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
       }},
      {"the command line",
       [&](std::optional<wt::Program>& program) { program.emplace(exe_, Quoted(group_)); }},
      {"a second start's hand-over",
       [&](std::optional<wt::Program>& program) {
         program.emplace(exe_);
         EXPECT_EQ(wt::RunToEnd(exe_, Quoted(group_), wt::PumpMessages), 0);
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    std::optional<wt::Program> program;
    road.open(program);
    ASSERT_TRUE(program && program->MainWindow());
    ASSERT_TRUE(program->ConfirmHotkeys()) << wt::WaitForMessageBox(program->Pid(), 0ms).text;
    EXPECT_EQ(program->Total(), "7");
    EXPECT_EQ(program->Close(), 0);
  }
}

TEST_F(UnicodePathTest, RegisterNamesTheProgramByItsPath) {
  ASSERT_EQ(wt::RunToEnd(exe_, "/register", wt::PumpMessages), 0);
  EXPECT_EQ(OpenCommand(), Quoted(exe_) + " \"%1\"");
  ASSERT_EQ(wt::RunToEnd(exe_, "/unregister", wt::PumpMessages), 0);
  EXPECT_EQ(OpenCommand(), std::nullopt);
}

}  // namespace

// The real program started with a keystroke file on its command line, as Explorer starts it
// for a registered file or "Open with": a good file takes Open's road once the main window
// shows; a missing or damaged one is named in the reader's error box and the program goes on
// as after a normal start; a file of another kind is ignored without a word. And /register
// then /unregister, which leave the current user's classes as they were.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

#include "fake_key_file_grid.h"
#include "keyfile/key_file.h"
#include "keyfile/string_byte_sink.h"
#include "keys.h"
#include "program.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

std::string KeyFileBytes(const std::string& repeat) {
  FakeKeyFileGrid grid;
  grid.state.repeatText = repeat;
  grid.AddStep(40, {"Q", "81", "0", "0", "0", "0"});
  grid.AddStep(40, {"W", "87", "0", "0", "0", "0"});
  StringByteSink sink;
  WriteKeyFile(sink, grid, 96);
  return sink.Bytes();
}

std::string TempPath(const std::string& name) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  return std::string(folder) + name;
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = TempPath(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

// The repeat total on the main window: its first counter that is not "0" or its only one.
bool TotalShows(HWND main, const std::string& text) {
  for (HWND panel = GetWindow(main, GW_CHILD); panel; panel = GetWindow(panel, GW_HWNDNEXT)) {
    for (HWND c = GetWindow(panel, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
      if (wt::ClassName(c) == "Static" && wt::WindowText(c) == text) return true;
  }
  return false;
}

void ConfirmHotkeys(const wt::Program& program) {
  HWND dialog = program.WaitForWindow("TFmHotKey", 10s);
  ASSERT_NE(dialog, nullptr) << "no Set Hotkey dialog; "
                             << wt::WaitForMessageBox(program.Pid(), 0ms).text;
  HWND ok = wt::Program::FindChildOf(dialog, "Button", "&Ok");
  ASSERT_NE(ok, nullptr);
  PostMessageA(ok, BM_CLICK, 0, 0);
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindowVisible(dialog); }));
}

bool NothingElseShows(const wt::Program& program) {
  program.Settle();
  return wt::TopWindows(program.Pid(), "#32770").empty() &&
         wt::TopWindows(program.Pid(), "TFmHotKey").empty() &&
         wt::TopWindows(program.Pid(), "TFmKey").empty();
}

TEST(StartWithFile, AGoodFileIsOpenedCompiledAndOffersTheHotkeys) {
  // Spaces and a character of the ANSI code page beyond ASCII ("ü", Windows-1252).
  const std::string path = WriteFile("gr\xFCppe mit Leerzeichen.swq", KeyFileBytes("5"));
  wt::Program program(STROKEWRIGHT_EXE, Quoted(path) + " second.swq");
  ASSERT_NE(program.MainWindow(), nullptr);
  EXPECT_TRUE(IsWindowVisible(program.MainWindow()));
  ConfirmHotkeys(program);
  EXPECT_TRUE(wt::WaitFor([&] { return TotalShows(program.MainWindow(), "5"); }));
  EXPECT_TRUE(wt::HotkeyHeld(VK_F11));
  EXPECT_EQ(program.Close(), 0);
  DeleteFileA(path.c_str());
}

TEST(StartWithFile, AMissingFileIsNamedWithTheReasonAndTheProgramGoesOn) {
  const std::string path = TempPath("no such group.swq");
  DeleteFileA(path.c_str());
  wt::Program program(STROKEWRIGHT_EXE, Quoted(path));
  ASSERT_NE(program.MainWindow(), nullptr);
  const wt::MessageBoxInfo box = wt::WaitForMessageBox(program.Pid(), 10s);
  ASSERT_NE(box.hwnd, nullptr);
  EXPECT_EQ(box.caption, "Strokewright");
  EXPECT_EQ(box.text.rfind("Cannot open file \"" + path + "\". ", 0), 0u) << box.text;
  wt::CloseMessageBox(box.hwnd);
  EXPECT_TRUE(wt::WaitFor([&] { return NothingElseShows(program); }));
  EXPECT_TRUE(IsWindowVisible(program.MainWindow()));
  EXPECT_TRUE(TotalShows(program.MainWindow(), "0"));
  EXPECT_EQ(program.Close(), 0);
}

TEST(StartWithFile, AFileOfAnotherKindIsIgnoredWithoutAMessage) {
  const std::string path = WriteFile("just text.swq", std::string(300, 'x'));
  wt::Program program(STROKEWRIGHT_EXE, Quoted(path));
  ASSERT_NE(program.MainWindow(), nullptr);
  EXPECT_EQ(wt::WaitForMessageBox(program.Pid(), 1500ms).hwnd, nullptr);
  EXPECT_TRUE(NothingElseShows(program));
  EXPECT_EQ(program.Close(), 0);
  DeleteFileA(path.c_str());
}

// Cut short inside its steps: the reader's error, as Open shows it, and no hotkeys offered.
TEST(StartWithFile, ADamagedFileShowsTheReadersErrorAndGoesNoFurther) {
  const std::string bytes = KeyFileBytes("5");
  const std::string path = WriteFile("damaged.swq", bytes.substr(0, bytes.size() - 30));
  wt::Program program(STROKEWRIGHT_EXE, Quoted(path));
  ASSERT_NE(program.MainWindow(), nullptr);
  const wt::MessageBoxInfo box = wt::WaitForMessageBox(program.Pid(), 10s);
  ASSERT_NE(box.hwnd, nullptr);
  EXPECT_EQ(box.text, "Stream read error.");
  wt::CloseMessageBox(box.hwnd);
  EXPECT_TRUE(wt::WaitFor([&] { return NothingElseShows(program); }));
  EXPECT_FALSE(wt::HotkeyHeld(VK_F11));
  EXPECT_EQ(program.Close(), 0);
  DeleteFileA(path.c_str());
}

// The first instance runs; a second start of the real program hands its file over and ends.
TEST(StartWithFile, ASecondStartHandsItsFileToTheFirstProgram) {
  const std::string path = WriteFile("handed.swq", KeyFileBytes("3"));
  wt::Program first(STROKEWRIGHT_EXE);
  ASSERT_NE(first.MainWindow(), nullptr);
  EXPECT_EQ(wt::RunToEnd(STROKEWRIGHT_EXE, Quoted(path), wt::PumpMessages), 0);
  ConfirmHotkeys(first);
  EXPECT_TRUE(wt::WaitFor([&] { return TotalShows(first.MainWindow(), "3"); }));
  // Without a file: nothing new shows, and there is still one program.
  EXPECT_EQ(wt::RunToEnd(STROKEWRIGHT_EXE, "", wt::PumpMessages), 0);
  EXPECT_TRUE(NothingElseShows(first));
  EXPECT_EQ(first.Close(), 0);
  DeleteFileA(path.c_str());
}

// The registry under HKCU\Software\Classes, read as the tests need it.
std::optional<std::string> ClassValue(const std::string& key, const std::string& name = "") {
  char value[1024] = {};
  DWORD size = sizeof value;
  const std::string full = "Software\\Classes\\" + key;
  if (RegGetValueA(HKEY_CURRENT_USER, full.c_str(), name.empty() ? nullptr : name.c_str(),
                   RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
    return std::nullopt;
  return std::string(value);
}

bool ClassKeyExists(const std::string& key) {
  HKEY handle = nullptr;
  const std::string full = "Software\\Classes\\" + key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, full.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
    return false;
  RegCloseKey(handle);
  return true;
}

void DeleteClassKey(const std::string& key) {
  RegDeleteTreeA(HKEY_CURRENT_USER, ("Software\\Classes\\" + key).c_str());
}

int RunProgram(const std::string& arguments) {
  return wt::RunToEnd(STROKEWRIGHT_EXE, arguments, wt::PumpMessages);
}

class RegisterTest : public ::testing::Test {
 protected:
  void SetUp() override { TearDown(); }
  void TearDown() override {
    DeleteClassKey(".swq");
    DeleteClassKey("Strokewright.KeystrokeFile");
  }
};

TEST_F(RegisterTest, RegisterAddsTheFileTypeAndUnregisterRemovesExactlyThat) {
  ASSERT_FALSE(ClassKeyExists(".swq"));
  const std::string exe = wt::WinPath(STROKEWRIGHT_EXE);
  ASSERT_EQ(RunProgram("/register"), 0);
  EXPECT_EQ(ClassValue(".swq"), "Strokewright.KeystrokeFile");
  EXPECT_EQ(ClassValue("Strokewright.KeystrokeFile"), "Strokewright keystroke file");
  EXPECT_EQ(ClassValue("Strokewright.KeystrokeFile\\DefaultIcon"), "\"" + exe + "\",0");
  EXPECT_EQ(ClassValue("Strokewright.KeystrokeFile\\shell\\open\\command"),
            "\"" + exe + "\" \"%1\"");
  // No window was shown for it, and registering again is harmless.
  ASSERT_EQ(RunProgram("/REGISTER"), 0);
  EXPECT_EQ(ClassValue(".swq"), "Strokewright.KeystrokeFile");

  ASSERT_EQ(RunProgram("/unregister"), 0);
  EXPECT_FALSE(ClassKeyExists(".swq"));
  EXPECT_FALSE(ClassKeyExists("Strokewright.KeystrokeFile"));
  // Nothing registered: nothing to do, and no failure.
  EXPECT_EQ(RunProgram("/unregister"), 0);
}

// Another program's class for .swq, and a value of its own, are there again afterwards.
TEST_F(RegisterTest, UnregisterGivesBackWhatTheExtensionNamedBefore) {
  HKEY extension = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Classes\\.swq", 0, nullptr, 0, KEY_WRITE,
                            nullptr, &extension, nullptr),
            ERROR_SUCCESS);
  const char other[] = "Other.Type";
  const char contentType[] = "text/x-other";
  RegSetValueExA(extension, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(other), sizeof other);
  RegSetValueExA(extension, "Content Type", 0, REG_SZ, reinterpret_cast<const BYTE*>(contentType),
                 sizeof contentType);
  RegCloseKey(extension);

  ASSERT_EQ(RunProgram("/register"), 0);
  EXPECT_EQ(ClassValue(".swq"), "Strokewright.KeystrokeFile");
  ASSERT_EQ(RunProgram("/unregister"), 0);
  EXPECT_EQ(ClassValue(".swq"), "Other.Type");
  EXPECT_EQ(ClassValue(".swq", "Content Type"), "text/x-other");
  EXPECT_FALSE(ClassKeyExists("Strokewright.KeystrokeFile"));
}

}  // namespace

// The real program started with a keystroke file on its command line, as Explorer starts it
// for a registered file or "Open with": a good file takes Open's road once the main window
// shows; a missing or damaged one is named in the reader's error box and the program goes on
// as after a normal start; a file of another kind is ignored without a word. A second start
// hands its file to the first program of its level, passes over a window of the main window's
// class that is not the program's, and runs at once when the first ends while it waits. And
// /register then /unregister, which leave the current user's classes as they were.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "fake_key_file_grid.h"
#include "keyfile/key_file.h"
#include "platform/win32_ansi_code_page.h"
#include "keyfile/string_byte_sink.h"
#include "keys.h"
#include "platform/first_instance.h"
#include "platform/win32_single_instance.h"
#include "platform/win32_text.h"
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
  WriteKeyFile(sink, grid, 96, Win32AnsiCodePage());
  return sink.Bytes();
}

std::string TempPath(const std::string& name) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  return std::string(folder) + name;
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = TempPath(name);
  wt::WriteFileBytes(path, bytes);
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
  // Spaces and a character beyond ASCII.
  const std::string path = WriteFile("grüppe mit Leerzeichen.swq", KeyFileBytes("5"));
  wt::Program program(STROKEWRIGHT_EXE, Quoted(path) + " second.swq");
  ASSERT_NE(program.MainWindow(), nullptr);
  EXPECT_TRUE(IsWindowVisible(program.MainWindow()));
  ConfirmHotkeys(program);
  EXPECT_TRUE(wt::WaitFor([&] { return TotalShows(program.MainWindow(), "5"); }));
  EXPECT_TRUE(wt::HotkeyHeld(VK_F11));
  EXPECT_EQ(program.Close(), 0);
  DeleteFileW(Wide(path).c_str());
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

// The first program owns the mutex of its own level, not another level's, and its main
// window answers the instance query with that level.
TEST(StartWithFile, TheFirstProgramHoldsItsLevelsMutexAndAnswersTheQueryWithItsLevel) {
  const IntegrityLevel level = OwnIntegrityLevel();
  wt::Program first(STROKEWRIGHT_EXE);
  ASSERT_NE(first.MainWindow(), nullptr);
  EXPECT_FALSE(SingleInstance(InstanceMutexName(level)).First());
  const IntegrityLevel other = level == 0x3000 ? 0x2000 : 0x3000;
  EXPECT_TRUE(SingleInstance(InstanceMutexName(other)).First());

  DWORD_PTR answer = 0;
  ASSERT_NE(SendMessageTimeoutA(first.MainWindow(), InstanceQueryMessage(), 0, 0, SMTO_NORMAL, 5000,
                                &answer),
            0);
  EXPECT_EQ(answer, InstanceAnswer(level));
  EXPECT_EQ(first.Close(), 0);
}

// A window of the main window's class in this process, as another program might have: it
// counts what it is sent and answers as any window does.
class WindowOfTheClass {
 public:
  WindowOfTheClass() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = Proc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TFmMain";
    RegisterClassA(&windowClass);
    hwnd_ = CreateWindowExA(0, "TFmMain", "Not the program", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                            nullptr, GetModuleHandleA(nullptr), this);
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~WindowOfTheClass() {
    DestroyWindow(hwnd_);
    UnregisterClassA("TFmMain", GetModuleHandleA(nullptr));
  }
  WindowOfTheClass(const WindowOfTheClass&) = delete;
  WindowOfTheClass& operator=(const WindowOfTheClass&) = delete;

  HWND Handle() const { return hwnd_; }
  int queries = 0;
  int copyData = 0;
  std::function<void()> onQuery;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<WindowOfTheClass*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self && message == InstanceQueryMessage()) {
      ++self->queries;
      if (self->onQuery) self->onQuery();
    }
    if (self && message == WM_COPYDATA) ++self->copyData;
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }

  HWND hwnd_ = nullptr;
};

// This process is the first (it owns the mutex) and has only a window of the main window's
// class that is not the program's. A second start with a file asks that window, hands it
// nothing, and waits; when the first ends (this process lets the mutex go as it is asked),
// the second runs on its own at once, not when its wait is over, and opens its file.
TEST(StartWithFile, ASecondStartPassesOverAStrangeWindowAndRunsAtOnceWhenTheFirstEnds) {
  const std::string path = WriteFile("alone.swq", KeyFileBytes("6"));
  std::optional<SingleInstance> firstsMutex(std::in_place, InstanceMutexName(OwnIntegrityLevel()));
  ASSERT_TRUE(firstsMutex->First());
  WindowOfTheClass strange;
  ASSERT_NE(strange.Handle(), nullptr);
  std::chrono::steady_clock::time_point firstEnded;
  strange.onQuery = [&] {
    if (!firstsMutex) return;
    firstsMutex.reset();
    firstEnded = std::chrono::steady_clock::now();
  };

  // Its main window shows (the constructor waits for it, serving the queries meanwhile).
  wt::Program second(STROKEWRIGHT_EXE, Quoted(path));
  const auto shownAfter = std::chrono::steady_clock::now() - firstEnded;
  ASSERT_NE(second.MainWindow(), nullptr);
  EXPECT_FALSE(firstsMutex);
  EXPECT_GE(strange.queries, 1);
  EXPECT_EQ(strange.copyData, 0);
  // The whole wait would be 10 s.
  EXPECT_LT(shownAfter, 5s)
      << std::chrono::duration_cast<std::chrono::milliseconds>(shownAfter).count() << " ms";
  ConfirmHotkeys(second);
  EXPECT_TRUE(wt::WaitFor([&] { return TotalShows(second.MainWindow(), "6"); }));
  // It is the first now: a third start hands over to it.
  EXPECT_EQ(wt::RunToEnd(STROKEWRIGHT_EXE, "", wt::PumpMessages), 0);
  EXPECT_EQ(strange.copyData, 0);
  EXPECT_EQ(second.Close(), 0);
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

// The default value of a key under HKCU\Software\Classes, its type and bytes as they are.
struct RawValue {
  DWORD type = REG_NONE;
  std::string bytes;
};

std::optional<RawValue> DefaultValue(const std::string& key) {
  HKEY handle = nullptr;
  const std::string full = "Software\\Classes\\" + key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, full.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
    return std::nullopt;
  RawValue value;
  char bytes[1024];
  DWORD size = sizeof bytes;
  const LONG error = RegQueryValueExA(handle, nullptr, nullptr, &value.type,
                                      reinterpret_cast<BYTE*>(bytes), &size);
  RegCloseKey(handle);
  if (error != ERROR_SUCCESS) return std::nullopt;
  value.bytes.assign(bytes, size);
  return value;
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

// A default value of .swq that is not a string naming a class is given back as it was, type
// and bytes, however the registry reads it out.
TEST_F(RegisterTest, UnregisterGivesBackADefaultValueOfAnyTypeByteForByte) {
  struct Case {
    const char* what;
    DWORD type;
    std::string bytes;
  };
  const DWORD number = 0x01020304;
  const Case cases[] = {
      {"expandable string", REG_EXPAND_SZ, std::string("%SystemRoot%\\other.exe") + '\0'},
      {"number", REG_DWORD, std::string(reinterpret_cast<const char*>(&number), sizeof number)},
      {"bytes with zeros", REG_BINARY, std::string("\0\x01\xFF\0", 4)},
      {"several strings", REG_MULTI_SZ, std::string("one\0two\0\0", 9)},
      {"empty", REG_NONE, ""},
  };
  for (const Case& c : cases) {
    TearDown();
    HKEY extension = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Classes\\.swq", 0, nullptr, 0,
                              KEY_WRITE, nullptr, &extension, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(
        RegSetValueExA(extension, nullptr, 0, c.type, reinterpret_cast<const BYTE*>(c.bytes.data()),
                       static_cast<DWORD>(c.bytes.size())),
        ERROR_SUCCESS)
        << c.what;
    RegCloseKey(extension);
    const std::optional<RawValue> before = DefaultValue(".swq");
    ASSERT_TRUE(before) << c.what;

    ASSERT_EQ(RunProgram("/register"), 0) << c.what;
    EXPECT_EQ(ClassValue(".swq"), "Strokewright.KeystrokeFile") << c.what;
    ASSERT_EQ(RunProgram("/unregister"), 0) << c.what;
    const std::optional<RawValue> after = DefaultValue(".swq");
    ASSERT_TRUE(after) << c.what << ": the value is gone";
    EXPECT_EQ(after->type, before->type) << c.what;
    EXPECT_EQ(after->bytes, before->bytes) << c.what;
    EXPECT_FALSE(ClassKeyExists("Strokewright.KeystrokeFile")) << c.what;
  }
}

}  // namespace

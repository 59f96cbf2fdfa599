// Nothing types but an armed run, and nothing types into the program's own windows: the real
// program, a group of two keys opened from its command line, and the edit window of another
// process as the target. WM_USER + 1, the number of the program's group request and the most
// reused private message, posted by another program with any parameters, plays nothing,
// armed or not; hotkey 2 pressed while the editor is in front plays nothing and counts
// nothing. Each case ends with hotkey 2 pressed in the target, whose WM_HOTKEY the program
// handles after whatever came before it: exactly one group arrives, and the count is 1.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <optional>
#include <string>

#include "clicks.h"
#include "fake_key_file_grid.h"
#include "keyfile/key_file.h"
#include "platform/win32_ansi_code_page.h"
#include "keyfile/string_byte_sink.h"
#include "keys.h"
#include "program.h"
#include "test_folder.h"
#include "tool_process.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

constexpr UINT kGroupRequest = WM_USER + 1;

class RefusalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Made());
    ASSERT_TRUE(target_.Ready());
    const std::vector<HWND> edits = wt::TopWindows(target_.Pid(), "Edit");
    ASSERT_FALSE(edits.empty());
    edit_ = edits.front();
    FakeKeyFileGrid grid;
    grid.state.repeatText = "5";
    grid.AddStep(40, {"Q", "81", "0", "0", "0", "0"});
    grid.AddStep(40, {"W", "87", "0", "0", "0", "0"});
    StringByteSink bytes;
    WriteKeyFile(bytes, grid, 96, Win32AnsiCodePage());
    path_ = folder_.Path() + "two.swq";
    std::ofstream(path_, std::ios::binary) << bytes.Bytes();
  }

  void Start() {
    program_.emplace(STROKEWRIGHT_EXE, "\"" + path_ + "\"");
    ASSERT_NE(program_->MainWindow(), nullptr);
  }

  // Requests as other programs post them: broadcast numbers and small ones.
  void PostForeignRequests() const {
    for (WPARAM wParam : {0u, 1u, 2u, 3u, 4u, 5u, 0xFFFFFFFFu})
      PostMessageA(program_->MainWindow(), kGroupRequest, wParam, 0);
    PostMessageA(program_->MainWindow(), kGroupRequest, 1, 1);
  }

  // The window that a dialog of the program just shown took the front from may be told so
  // late, and put the dialog in front again: asked again until it stays.
  void TargetInFront() const {
    ASSERT_TRUE(wt::WaitFor([&] {
      SetForegroundWindow(edit_);
      return GetForegroundWindow() == edit_;
    }));
  }

  void ExpectOneGroupFromHotkey2() {
    ASSERT_NO_FATAL_FAILURE(TargetInFront());
    wt::Tap(VK_F12);
    EXPECT_TRUE(wt::WaitFor([&] { return program_->Current() == "1"; }))
        << program_->Current() << wt::WaitForMessageBox(program_->Pid(), 0ms).text;
    EXPECT_TRUE(wt::WaitFor([&] { return wt::WindowText(edit_) == "qw"; }))
        << wt::WindowText(edit_);
    program_->Settle();
    EXPECT_EQ(wt::WindowText(edit_), "qw");
    EXPECT_EQ(program_->Current(), "1");
  }

  wt::TestFolder folder_{"refusal"};
  wt::ToolProcess target_{TOOLS_DIR "/edit_target.exe", "", "StrokewrightTargetReady",
                          "StrokewrightReleaseTarget"};
  HWND edit_ = nullptr;
  std::string path_;
  std::optional<wt::Program> program_;
};

// While Set Hotkey is open no hotkey is registered; after its Ok the run is armed. Neither
// time does another program's message play.
TEST_F(RefusalTest, AnotherProgramsRequestPlaysNothingArmedOrNot) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NE(program_->WaitForWindow("TFmHotKey", 15s), nullptr);
  ASSERT_NO_FATAL_FAILURE(TargetInFront());
  PostForeignRequests();
  ASSERT_TRUE(program_->ConfirmHotkeys());
  ASSERT_NO_FATAL_FAILURE(TargetInFront());
  PostForeignRequests();
  ExpectOneGroupFromHotkey2();
}

// The editor is modal and in front; the run goes on meanwhile, but its group would type into
// the editor's grid.
TEST_F(RefusalTest, HotkeyPressedWhileTheEditorIsInFrontPlaysNothing) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(program_->ConfirmHotkeys());
  const HWND main = program_->MainWindow();
  wt::ClickAt(main, 60, 58);  // New Keystroke: the editor opens modally
  const HWND editor = program_->WaitForWindow("TFmKey");
  ASSERT_NE(editor, nullptr);
  SetForegroundWindow(editor);
  ASSERT_TRUE(wt::WaitFor([&] { return GetForegroundWindow() == editor; }));
  wt::Tap(VK_F12);
  // Hotkey 2's press, and the request it posts, are handled before the target comes to the
  // front: a check box of the editor, set by a posted message and set back by another, marks
  // the two rounds of the program's queue.
  const HWND box = wt::Program::FindChildOf(editor, "Button", "Send scan codes (games)");
  ASSERT_NE(box, nullptr);
  for (const WPARAM state : {BST_CHECKED, BST_UNCHECKED}) {
    PostMessageA(box, BM_SETCHECK, state, 0);
    ASSERT_TRUE(wt::WaitFor(
        [&] { return static_cast<WPARAM>(SendMessageA(box, BM_GETCHECK, 0, 0)) == state; }));
  }
  EXPECT_EQ(program_->Current(), "0");
  ExpectOneGroupFromHotkey2();
  EXPECT_TRUE(IsWindowVisible(editor));
}

}  // namespace

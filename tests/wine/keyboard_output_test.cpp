// Real injection through Win32KeyboardOutput into a focused edit window of this process.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/win32_keyboard_output.h"
#include "base/user_error.h"
#include "playback/key_synthesis.h"
#include "step_builders.h"
#include "wine_support.h"

namespace {

class KeyboardOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE | ES_MULTILINE, 100,
                              100, 400, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(target_, nullptr);
    SetForegroundWindow(target_);
    SetFocus(target_);
    ASSERT_TRUE(wt::WaitFor([&] { return GetForegroundWindow() == target_; }));
  }
  void TearDown() override { DestroyWindow(target_); }

  bool TextBecomes(const std::string& expected) {
    return wt::WaitFor([&] { return wt::WindowText(target_) == expected; });
  }

  HWND target_ = nullptr;
  Win32KeyboardOutput out_;
};

TEST_F(KeyboardOutputTest, KeysTextAndCounterReachTheFocusedWindow) {
  TKeyInfos table = Group({KeyStep('A'), KeyStep('B', 0, true), TextStep("Hello,\r\nWorld"),
                           VarStep(-2, 3), KeyStep(VK_SPACE)});
  PlayGroup(out_, table);
  EXPECT_TRUE(TextBecomes("aBHello,\r\nWorld-2 ")) << wt::WindowText(target_);
  PlayGroup(out_, table);
  EXPECT_TRUE(TextBecomes("aBHello,\r\nWorld-2 aBHello,\r\nWorld1 ")) << wt::WindowText(target_);
  EXPECT_EQ(wt::ClipboardText(), "Hello,\r\nWorld");
}

TEST_F(KeyboardOutputTest, ExtendedArrowSelectsWithShift) {
  TKeyInfos table = Group(
      {KeyStep('A'), KeyStep('B'), KeyStep('C'), KeyStep(VK_LEFT, 0, true), KeyStep('X', 0, true)});
  PlayGroup(out_, table);
  EXPECT_TRUE(TextBecomes("abX")) << wt::WindowText(target_);
}

// Also run with the French layout (see CMakeLists.txt), on which the digits need Shift.
TEST_F(KeyboardOutputTest, CounterTypesItsDigitsOnTheCurrentLayout) {
  TKeyInfos table = Group({VarStep(-1234567890, 0)});
  PlayGroup(out_, table);
  EXPECT_TRUE(TextBecomes("-1234567890")) << wt::WindowText(target_);
}

TEST_F(KeyboardOutputTest, ClipboardHeldByAnotherProcessEndsTheGroup) {
  HANDLE held = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightClipboardHeld");
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, "StrokewrightReleaseClipboard");
  std::string command = wt::WinPath(TOOLS_DIR "/clipboard_holder.exe");
  STARTUPINFOA startup = {sizeof startup};
  PROCESS_INFORMATION process = {};
  ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process));
  ASSERT_EQ(WaitForSingleObject(held, 10000), WAIT_OBJECT_0);

  TKeyInfos table = Group({KeyStep('X'), TextStep("never"), KeyStep('Z')});
  try {
    PlayGroup(out_, table);
    ADD_FAILURE() << "the group went on although the clipboard was held";
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "Cannot open clipboard");
  }
  // A key injected after the failure lands right behind whatever the group sent.
  SendKey(out_, '1', 0);
  SendKey(out_, '1', KEYEVENTF_KEYUP);
  EXPECT_TRUE(TextBecomes("x1")) << wt::WindowText(target_);

  SetEvent(release);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  CloseHandle(release);
  CloseHandle(held);
}

}  // namespace

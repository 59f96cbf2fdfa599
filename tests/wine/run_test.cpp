// Run control through the real system: the Set Hotkey dialog arms F11 and F12 for the main
// window, injected presses of them arrive as WM_HOTKEY and drive a run whose groups play into
// the edit window of another process, the count advancing, until the run ends and releases
// both keys; and a clipboard that another process holds ends a request with the
// application's error box. The messages run through the program's own loop.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "step_builders.h"
#include "keys.h"
#include "message_box_reader.h"
#include "notepad.h"
#include "platform/win32_foreground_rights.h"
#include "playback/hotkey_labels.h"
#include "program_windows.h"
#include "tool_process.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

// The edit window of another process, where the keystrokes of a run land as they would in
// any program the user plays into.
class Target {
 public:
  Target() {
    const std::vector<HWND> windows = wt::TopWindows(tool_.Pid(), "Edit");
    if (tool_.Ready() && !windows.empty()) hwnd_ = windows.front();
  }

  HWND Handle() const { return hwnd_; }
  std::string Text() const { return wt::WindowText(hwnd_); }

 private:
  wt::ToolProcess tool_{TOOLS_DIR "/edit_target.exe", "", "StrokewrightTargetReady",
                        "StrokewrightReleaseTarget"};
  HWND hwnd_ = nullptr;
};

// Runs the program's message loop, one message at a time as the program does, until cond
// holds or the timeout passes; returns cond's last value.
bool LoopUntil(const std::function<bool()>& cond,
               std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Wakes the loop while nothing else comes.
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, nullptr);
  wt::TestApplication().RunUntil(
      [&] { return cond() || std::chrono::steady_clock::now() >= deadline; });
  KillTimer(nullptr, timer);
  return cond();
}

class RunTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(target_.Handle(), nullptr); }

  // A new run of total groups, as compiling leaves it, armed with F11 and F12.
  void Arm(TKeyInfos group, int32_t total) {
    state_.KeyInfos = std::move(group);
    state_.TotalTimes = total;
    state_.CurrentTimes = 0;
    state_.PlayAll = false;
    const int result = windows_.ShowHotKeyDialog([&] { windows_.FmHotKey.BtnOk.Click(); });
    ASSERT_EQ(result, ui::mrOk);
    SetForegroundWindow(target_.Handle());
    ASSERT_TRUE(LoopUntil([&] { return GetForegroundWindow() == target_.Handle(); }));
  }

  std::string Count() const { return wt::WindowText(main_.StcTextCurnt.Handle()); }

  RunState state_;
  wt::ProgramWindows windows_{state_};
  TFmMain& main_ = windows_.FmMain;
  Target target_;
};

TEST_F(RunTest, HotkeysPlayGroupsIntoTheFocusedWindowUntilTheRunEnds) {
  ASSERT_NO_FATAL_FAILURE(Arm(Group({KeyStep('A'), KeyStep('B')}), 3));

  // Hotkey 2: one group.
  wt::Tap(VK_F12);
  EXPECT_TRUE(LoopUntil([&] { return target_.Text() == "ab" && Count() == "1"; }))
      << target_.Text() << " / " << Count();
  EXPECT_EQ(main_.LblHotKeyAll.Caption(), "Press <F11> key to make all keystrokes.");
  EXPECT_FALSE(state_.PlayAll);

  // Hotkey 1: the rest of the run, one group after another, then the end.
  wt::Tap(VK_F11);
  EXPECT_TRUE(LoopUntil([&] {
    return target_.Text() == "ababab" && Count() == "3" && state_.CurrentTimes == 4;
  })) << target_.Text()
      << " / " << Count();
  EXPECT_FALSE(state_.PlayAll);
  EXPECT_EQ(main_.LblHotKeyAll.Caption(), "Press <F11> key to make all keystrokes.");
  EXPECT_FALSE(main_.LblHotKeyAll.Enabled());
  EXPECT_FALSE(main_.LblHotKeyOne.Enabled());
  EXPECT_FALSE(wt::HotkeyHeld(VK_F11));
  EXPECT_FALSE(wt::HotkeyHeld(VK_F12));

  // After the end the keys are the target's again and the program sees nothing of them.
  wt::Tap(VK_F11);
  wt::Tap(VK_F12);
  wt::Tap('Z');
  EXPECT_TRUE(LoopUntil([&] { return target_.Text() == "abababz"; }));
  EXPECT_EQ(state_.CurrentTimes, 4);
  EXPECT_EQ(Count(), "3");
}

TEST_F(RunTest, HotkeyOnePausesContinuousPlaybackBetweenGroups) {
  ASSERT_NO_FATAL_FAILURE(Arm(Group({KeyStep('X')}), 1000));
  wt::Tap(VK_F11);
  ASSERT_TRUE(LoopUntil([&] { return state_.CurrentTimes >= 3; }));
  EXPECT_EQ(main_.LblHotKeyAll.Caption(), "Press <F11> key to pause.");
  wt::Tap(VK_F11);
  EXPECT_TRUE(LoopUntil([&] { return !state_.PlayAll; }));
  EXPECT_EQ(main_.LblHotKeyAll.Caption(), "Press <F11> key to make all keystrokes.");
  // The press stops the group it falls into, or takes back the request of the chain that
  // waits: no request is left, and the target has one "x" per group played.
  EXPECT_TRUE(LoopUntil([&] {
    MSG request;
    return !PeekMessageA(&request, main_.Handle(), WM_PLAYGROUP, WM_PLAYGROUP, PM_NOREMOVE) &&
           target_.Text() == std::string(static_cast<size_t>(state_.CurrentTimes), 'x');
  })) << state_.CurrentTimes
      << " " << target_.Text().size();
  EXPECT_EQ(Count(), std::to_string(state_.CurrentTimes));
  EXPECT_LT(state_.CurrentTimes, 1000);
  EXPECT_TRUE(main_.LblHotKeyAll.Enabled());
  EXPECT_TRUE(wt::HotkeyHeld(VK_F11));
}

// The hotkeys reach the main window while the dialog is open, and the dialog's OK changes the
// keys in the middle of a run without touching the run. A group is never typed into the
// dialog: asked for while the dialog is in front, it is refused, and the hotkey 1 line says
// why; with the target in front it plays.
TEST_F(RunTest, RunGoesOnWhileTheDialogIsOpenAndItsOkKeepsTheCount) {
  ASSERT_NO_FATAL_FAILURE(Arm(Group({KeyStep('A'), KeyStep('B')}), 5));
  wt::Tap(VK_F12);
  ASSERT_TRUE(LoopUntil([&] { return Count() == "1"; }));
  TFmHotKey& dialog = windows_.FmHotKey;
  const int result = windows_.ShowHotKeyDialog([&] {
    ASSERT_TRUE(LoopUntil([&] { return GetForegroundWindow() == dialog.Handle(); }));
    wt::Tap(VK_F12);
    EXPECT_TRUE(
        LoopUntil([&] { return main_.LblHotKeyAll.Caption() == OwnWindowCaption("F11").Text(); }));
    EXPECT_EQ(Count(), "1");
    SetForegroundWindow(target_.Handle());
    ASSERT_TRUE(LoopUntil([&] { return GetForegroundWindow() == target_.Handle(); }));
    wt::Tap(VK_F12);
    EXPECT_TRUE(LoopUntil([&] { return Count() == "2" && target_.Text() == "abab"; }))
        << target_.Text();
    EXPECT_TRUE(IsWindowVisible(dialog.Handle()));
    dialog.ComboBoxAll.SetItemIndex(9);
    dialog.ComboBoxOne.SetItemIndex(10);
    dialog.BtnOk.Click();
  });
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_EQ(state_.CurrentTimes, 2);
  EXPECT_EQ(state_.TotalTimes, 5);
  EXPECT_FALSE(state_.PlayAll);
  EXPECT_EQ(main_.LblHotKeyOne.Caption(), "Press <F10> key to make a group of keystrokes.");
  // F12 is no hotkey any more; F10 is hotkey 2 now.
  EXPECT_FALSE(wt::HotkeyHeld(VK_F12));
  SetForegroundWindow(target_.Handle());
  ASSERT_TRUE(LoopUntil([&] { return GetForegroundWindow() == target_.Handle(); }));
  wt::Tap(VK_F10);
  EXPECT_TRUE(LoopUntil([&] { return Count() == "3" && target_.Text() == "ababab"; }))
      << target_.Text();
}

TEST_F(RunTest, ClipboardHeldElsewhereEndsTheRequestWithTheErrorBox) {
  ASSERT_NO_FATAL_FAILURE(Arm(Group({KeyStep('A'), TextStep("never"), KeyStep('B')}), 5));
  // Held by another process until the end of the test.
  wt::ToolProcess clipboard(TOOLS_DIR "/clipboard_holder.exe", "", "StrokewrightClipboardHeld",
                            "StrokewrightReleaseClipboard");
  ASSERT_TRUE(clipboard.Ready());
  {
    wt::MessageBoxReader reader;
    wt::Tap(VK_F11);
    // The box opens inside the request's handler, which runs in this wait.
    EXPECT_TRUE(LoopUntil([&] { return reader.Finished(); }, 15s));
    EXPECT_EQ(reader.Box().text, "Cannot open clipboard.");
    EXPECT_EQ(reader.Box().caption, "Strokewright");
    EXPECT_EQ(reader.Icon(), LoadIconA(nullptr, IDI_ERROR));
  }
  // The group stopped at the text step; the count was taken but not shown, and no next
  // request follows although continuous playback is still on.
  EXPECT_TRUE(LoopUntil([&] { return target_.Text() == "a"; }));
  LoopUntil([&] { return state_.CurrentTimes != 1; }, 500ms);
  EXPECT_EQ(state_.CurrentTimes, 1);
  EXPECT_EQ(Count(), "0");
  EXPECT_TRUE(state_.PlayAll);
  EXPECT_EQ(main_.LblHotKeyAll.Caption(), "Press <F11> key to pause.");
}

// The rights of the window in front are really read, here those of the target: another
// process of the same user at our level, which is played into.
TEST_F(RunTest, TheTargetInFrontIsReadAtOurOwnLevel) {
  SetForegroundWindow(target_.Handle());
  ASSERT_TRUE(LoopUntil([&] { return GetForegroundWindow() == target_.Handle(); }));
  Win32ForegroundRights rights;
  const IntegrityReading foreground = rights.Foreground();
  const IntegrityReading own = rights.Own();
  EXPECT_EQ(foreground.status, IntegrityReading::Status::kRead);
  EXPECT_EQ(own.status, IntegrityReading::Status::kRead);
  EXPECT_GE(own.level, 0x1000u);
  EXPECT_EQ(foreground.level, own.level);
}

// Another program's window that comes to the front between two groups of continuous playback
// pauses the run before the next group, which is neither played nor counted, and the hotkey 1
// line says why; hotkey 1 with the target in front again goes on there.
TEST_F(RunTest, AnotherProgramInFrontPausesTheRunAndTheHotkeyLineSaysWhy) {
  wt::Notepad notepad;
  ASSERT_TRUE(notepad.Ready());
  ASSERT_NO_FATAL_FAILURE(Arm(Group({KeyStep('X', 20)}), 1000));
  wt::Tap(VK_F11);
  bool switched = false;
  EXPECT_TRUE(LoopUntil([&] {
    if (!switched && state_.CurrentTimes >= 2) switched = SetForegroundWindow(notepad.Window());
    return switched && !state_.PlayAll;
  })) << state_.CurrentTimes;
  EXPECT_EQ(main_.LblHotKeyAll.Caption(), PausedByFrontCaption("F11").Text());
  EXPECT_TRUE(main_.LblHotKeyAll.Enabled());
  const int64_t played = state_.CurrentTimes;
  EXPECT_EQ(target_.Text(), std::string(static_cast<size_t>(played), 'x'));
  EXPECT_EQ(Count(), std::to_string(played));
  EXPECT_EQ(notepad.Text(), "");

  SetForegroundWindow(target_.Handle());
  ASSERT_TRUE(LoopUntil([&] { return GetForegroundWindow() == target_.Handle(); }));
  wt::Tap(VK_F11);
  EXPECT_TRUE(LoopUntil([&] { return state_.CurrentTimes >= played + 2; }));
  EXPECT_EQ(main_.LblHotKeyAll.Caption(), PauseCaption("F11").Text());
  wt::Tap(VK_F11);
  EXPECT_TRUE(LoopUntil([&] { return !state_.PlayAll; }));
  EXPECT_EQ(notepad.Text(), "");
}

}  // namespace

// Recording through the real system: keys typed into Wine's notepad, a program we did not
// write, while the editor records become steps of its grid with their names, codes, modifier
// cells and pauses; keys typed into the editor itself and the keys of a run that a hotkey
// starts meanwhile add nothing, and keys typed while a long group keeps the program busy are
// recorded all the same; Stop, and closing the editor, end the recording; Save keeps
// the steps in the file. A screenshot of the editor while it records goes to the artefacts.
#include <gtest/gtest.h>
#include <windows.h>
#include <dlgs.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "editor/editor_window.h"
#include "fake_key_file_grid.h"
#include "form_driver.h"
#include "grid_steps.h"
#include "keyfile/key_file.h"
#include "platform/win32_ansi_code_page.h"
#include "keyfile/memory_byte_source.h"
#include "keys.h"
#include "notepad.h"
#include "program_windows.h"
#include "step_builders.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

// The program's windows and notepad in front of them, where the test types as the user.
class RecorderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(notepad_.Ready()); }

  // Shows the editor modally as the program does and runs script inside its loop once the
  // editor is in front; closes it afterwards as its Cancel button would, unless script did.
  void RunModal(const std::function<void()>& script) {
    constexpr UINT kStart = WM_APP + 13;
    wt::TestApplication().SetMessageHook([&](MSG& message, bool& handled) {
      if (message.message != kStart) return;
      handled = true;
      SetForegroundWindow(FmKey.Handle());
      const bool inFront = wt::WaitInApp([&] { return GetForegroundWindow() == FmKey.Handle(); });
      EXPECT_TRUE(inFront);
      if (inFront) script();
      if (FmKey.IsModal() && FmKey.ModalResult() == ui::mrNone) FmKey.BtnExit.Click();
    });
    PostMessageA(nullptr, kStart, 0, 0);
    FmKey.ShowModal();
    wt::TestApplication().SetMessageHook(nullptr);
  }

  void NotepadInFront() {
    SetForegroundWindow(notepad_.Window());
    ASSERT_TRUE(wt::WaitInApp([&] { return GetForegroundWindow() == notepad_.Window(); }));
  }

  // Runs the program's loop until the grid holds count steps and notepad shows text.
  bool Arrived(size_t count, const std::string& text) {
    return wt::WaitInApp(
        [&] { return StepsOf(FmKey.Grid()).size() >= count && notepad_.Text() == text; }, 10s);
  }

  // The steps without their holds: a hold is written when its key-up arrives, which may come
  // after the steps are read. HoldsOf gives them apart.
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps = StepsOf(windows_.FmKey.Grid());
    for (std::string& step : steps) {
      if (std::count(step.begin(), step.end(), '|') > 5) step.erase(step.rfind('|'));
    }
    return steps;
  }
  std::vector<std::string> HoldsOf(int first, int last) const {
    std::vector<std::string> holds;
    for (int col = first; col <= last; ++col)
      holds.emplace_back(windows_.FmKey.Grid().Cell(col, KeystrokeGrid::kHoldRow));
    return holds;
  }

  void Screenshot(const char* path) {
    SetForegroundWindow(FmKey.Handle());
    wt::WaitInApp([&] { return GetForegroundWindow() == FmKey.Handle(); });
    FmKey.Repaint();
    wt::PumpApp();
    EXPECT_TRUE(wt::WaitOnScreen(FmKey.Handle()));
    RECT area;
    GetWindowRect(FmKey.Handle(), &area);
    InflateRect(&area, 8, 8);
    EXPECT_TRUE(wt::SaveScreenshot(path, area));
  }

  RunState state_;
  wt::ProgramWindows windows_{state_};
  TFmKey& FmKey = windows_.FmKey;
  wt::Notepad notepad_;
};

TEST_F(RecorderTest, KeysTypedIntoAnotherProgramBecomeStepsWithTheirPauses) {
  RunModal([&] {
    // The button as the user clicks it: it becomes Stop, looks pressed and takes no focus.
    const LPARAM centre = MAKELPARAM(FmKey.SBtnRecord.Left() + 32, FmKey.SBtnRecord.Top() + 32);
    FmKey.FocusSteps();
    PostMessageA(FmKey.PanelTop.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
    PostMessageA(FmKey.PanelTop.Handle(), WM_LBUTTONUP, 0, centre);
    ASSERT_TRUE(wt::WaitInApp([&] { return FmKey.Recording(); }));
    EXPECT_EQ(FmKey.SBtnRecord.Caption(), "Stop");
    EXPECT_TRUE(FmKey.SBtnRecord.Latched());
    EXPECT_TRUE(FmKey.sg.Focused());

    ASSERT_NO_FATAL_FAILURE(NotepadInFront());
    wt::Tap('A');
    wt::Tap('B');
    std::this_thread::sleep_for(300ms);  // the pause under test, not a wait for anything
    wt::Tap('C', {VK_SHIFT});
    wt::Tap(VK_F5);
    wt::Tap(VK_LEFT);
    ASSERT_TRUE(wt::WaitInApp([&] { return Steps().size() >= 5; }, 10s)) << Steps().size();
    // The hook sees each key before notepad has taken it: notepad may still be behind.
    EXPECT_TRUE(wt::WaitInApp([&] { return notepad_.Text().substr(0, 3) == "abC"; }))
        << notepad_.Text();

    const std::vector<std::string> steps = Steps();
    ASSERT_EQ(steps.size(), 5u);
    const auto withoutPause = [](const std::string& step) {
      return step.substr(0, step.rfind('|'));
    };
    EXPECT_EQ(withoutPause(steps[0]), "a|65|0|0|0");
    EXPECT_EQ(withoutPause(steps[1]), "b|66|0|0|0");
    EXPECT_EQ(withoutPause(steps[2]), "C|67|1|0|0");
    EXPECT_EQ(withoutPause(steps[3]), "F5|116|0|0|0");
    EXPECT_EQ(steps[4], "Left|37|0|0|0|0");
    const int pauseAfterB = std::stoi(std::string(FmKey.Grid().Cell(2, KeystrokeGrid::kTimeRow)));
    EXPECT_GE(pauseAfterB, 300 - 100);
    EXPECT_LE(pauseAfterB, 300 + 100);
    for (int col = 1; col <= 5; ++col)
      EXPECT_EQ(std::stoi(std::string(FmKey.Grid().Cell(col, KeystrokeGrid::kTimeRow))) % 10, 0)
          << col;
    // Each key's hold, from its down to its up, once the ups have come: short taps, in 10 ms.
    EXPECT_TRUE(wt::WaitInApp([&] {
      const auto holds = HoldsOf(1, 5);
      return std::ranges::none_of(holds, [](const std::string& h) { return h.empty(); });
    }));
    for (const std::string& hold : HoldsOf(1, 5)) {
      ASSERT_FALSE(hold.empty());
      EXPECT_EQ(std::stoi(hold) % 10, 0) << hold;
      EXPECT_LE(std::stoi(hold), 100) << hold;
    }
    Screenshot(ARTEFACT_DIR "/editor_recording.bmp");

    FmKey.SBtnRecord.Click();
    EXPECT_FALSE(FmKey.Recording());
    EXPECT_EQ(FmKey.SBtnRecord.Caption(), "Record");
    EXPECT_FALSE(FmKey.SBtnRecord.Latched());
    // Stopped: keys typed now stay notepad's.
    ASSERT_NO_FATAL_FAILURE(NotepadInFront());
    wt::Tap('D');
    ASSERT_TRUE(wt::WaitInApp([&] { return notepad_.Text().find("d") != std::string::npos; }));
    wt::PumpApp();
    EXPECT_EQ(Steps(), steps);
  });
}

TEST_F(RecorderTest, KeysTypedIntoTheEditorAddNoStepWhileTheGridCaptureWorksAsBefore) {
  RunModal([&] {
    FmKey.SBtnRecord.Click();
    ASSERT_TRUE(FmKey.Recording());
    FmKey.FocusRepeatTimes();
    FmKey.LabeledEditReTimes.SelectAll();
    wt::PressKey('2');
    wt::PressKey('5');
    EXPECT_EQ(FmKey.RepeatTimesText(), "25");
    FmKey.FocusSteps();
    ASSERT_TRUE(wt::WaitInApp([&] { return FmKey.sg.Focused(); }));
    wt::PressKey('X', wt::kShift);
    // Whatever the hook queued has been taken: a key into notepad arrives behind it.
    ASSERT_NO_FATAL_FAILURE(NotepadInFront());
    wt::Tap('Q');
    ASSERT_TRUE(Arrived(2, "q"));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"X|88|1|0|0|0", "q|81|0|0|0|0"}));
  });
}

TEST_F(RecorderTest, ARunThatAHotkeyStartsPlaysAsUsualAndAddsNothing) {
  state_.KeyInfos = Group({KeyStep('X'), TextStep("yz"), KeyStep('1', 0, true)});
  state_.TotalTimes = 5;
  ASSERT_EQ(windows_.ShowHotKeyDialog([&] { windows_.FmHotKey.BtnOk.Click(); }), ui::mrOk);
  RunModal([&] {
    FmKey.SBtnRecord.Click();
    ASSERT_NO_FATAL_FAILURE(NotepadInFront());
    wt::Tap(VK_F12);
    ASSERT_TRUE(wt::WaitInApp([&] { return notepad_.Text() == "xyz!"; }, 10s)) << notepad_.Text();
    wt::Tap('W');
    ASSERT_TRUE(Arrived(1, "xyz!w"));
    EXPECT_EQ(Steps(), std::vector<std::string>{"w|87|0|0|0|0"});
    EXPECT_EQ(state_.CurrentTimes, 1);
  });
}

// A group of a thousand keys keeps the GUI thread busy from its first key to its last, at
// least two seconds unless the user stops it: its pauses serve only the messages sent to the
// thread, never the ones posted to it. The keys the user types into the same window meanwhile
// (the first of them stops the group), and after it, are steps: the desktop's keys never wait
// for that thread, and the hook is still there at the end.
TEST_F(RecorderTest, KeysTypedWhileALongGroupPlaysAreRecorded) {
  constexpr size_t kGroupKeys = 1000;
  state_.KeyInfos = Group(std::vector<TKeyInfo>(kGroupKeys, KeyStep('X', 2)));
  state_.TotalTimes = 1;
  ASSERT_EQ(windows_.ShowHotKeyDialog([&] { windows_.FmHotKey.BtnOk.Click(); }), ui::mrOk);
  RunModal([&] {
    FmKey.SBtnRecord.Click();
    ASSERT_NO_FATAL_FAILURE(NotepadInFront());
    // The user, on a thread of their own, types once the group is under way.
    std::atomic<bool> typing = false;
    std::thread user([&] {
      if (!wt::WaitFor([&] { return !notepad_.Text().empty(); }, 20s)) return;
      typing = true;
      for (BYTE vk : {'Q', 'W', 'E'}) wt::Tap(vk);
    });
    wt::Tap(VK_F12);
    // The group plays inside one message of this thread: the first look after it has counted
    // the group tells whether the user had started typing by then.
    std::optional<bool> typedWhilePlaying;
    const bool recorded = wt::WaitInApp(
        [&] {
          if (state_.CurrentTimes == 1 && !typedWhilePlaying) typedWhilePlaying = typing.load();
          return typedWhilePlaying && Steps().size() >= 3;
        },
        30s);
    user.join();
    ASSERT_TRUE(recorded) << Steps().size();
    EXPECT_TRUE(*typedWhilePlaying);
    // Still recording after the group, with the button as it was.
    EXPECT_TRUE(FmKey.Recording());
    EXPECT_EQ(FmKey.SBtnRecord.Caption(), "Stop");
    wt::Tap('R');
    ASSERT_TRUE(wt::WaitInApp([&] { return Steps().size() >= 4; }, 10s)) << Steps().size();
    std::vector<std::string> names;
    for (const std::string& step : Steps()) names.push_back(step.substr(0, step.find('|', 2)));
    EXPECT_EQ(names, (std::vector<std::string>{"q|81", "w|87", "e|69", "r|82"}));
  });
}

TEST_F(RecorderTest, StopThenSaveKeepsTheRecordedStepsInTheFile) {
  RunModal([&] {
    FmKey.SBtnRecord.Click();
    ASSERT_NO_FATAL_FAILURE(NotepadInFront());
    wt::Tap(VK_NEXT);
    wt::Tap('2', {VK_SHIFT});
    wt::Tap(VK_RETURN, {VK_CONTROL});
    ASSERT_TRUE(wt::WaitInApp([&] { return Steps().size() >= 3; }, 10s));
    FmKey.SBtnRecord.Click();
    const std::vector<std::string> recorded = Steps();
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[2], "Enter|13|0|1|0|0");

    const std::string path = wt::WinPath(ARTEFACT_DIR "/recorded.swq");
    DeleteFileA(path.c_str());
    std::thread user([&path] { wt::AnswerFileDialog(path); });
    FmKey.SBtnSave.Click();
    user.join();
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    MemoryByteSource source(bytes);
    FakeKeyFileGrid file;
    ASSERT_TRUE(ReadKeyFile(source, file, 96, Win32AnsiCodePage()));
    std::vector<std::string> saved = StepsOf(file);
    ASSERT_EQ(saved.size(), recorded.size());
    for (size_t i = 0; i < saved.size(); ++i)
      EXPECT_EQ(saved[i].substr(0, recorded[i].size()), recorded[i]);
    DeleteFileA(path.c_str());
  });
}

TEST_F(RecorderTest, ClosingTheEditorByAnyPathEndsTheRecording) {
  const struct {
    const char* what;
    std::function<void()> close;
  } paths[] = {
      {"Cancel", [&] { FmKey.BtnExit.Click(); }},
      {"close box", [&] { PostMessageA(FmKey.Handle(), WM_CLOSE, 0, 0); }},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.what);
    RunModal([&] {
      FmKey.SBtnRecord.Click();
      ASSERT_TRUE(FmKey.Recording());
      path.close();
    });
    EXPECT_FALSE(FmKey.Recording());
    EXPECT_EQ(FmKey.SBtnRecord.Caption(), "Record");
    EXPECT_FALSE(FmKey.SBtnRecord.Latched());
  }
  ASSERT_NO_FATAL_FAILURE(NotepadInFront());
  wt::Tap('K');
  ASSERT_TRUE(wt::WaitInApp([&] { return notepad_.Text() == "k"; }));
  wt::PumpApp();
  EXPECT_TRUE(Steps().empty());
}

// Once a run has ended its hotkeys are the system's no longer: F11 typed into notepad then is
// the user's key like any other and is recorded.
TEST_F(RecorderTest, AfterTheRunHasEndedItsKeysAreRecordedLikeAnyOther) {
  state_.KeyInfos = Group({KeyStep('X')});
  state_.TotalTimes = 1;
  ASSERT_EQ(windows_.ShowHotKeyDialog([&] { windows_.FmHotKey.BtnOk.Click(); }), ui::mrOk);
  ASSERT_NO_FATAL_FAILURE(NotepadInFront());
  wt::Tap(VK_F12);
  ASSERT_TRUE(wt::WaitInApp([&] { return notepad_.Text() == "x"; }, 10s)) << notepad_.Text();
  wt::Tap(VK_F12);
  ASSERT_TRUE(wt::WaitInApp([] { return !wt::HotkeyHeld(VK_F11) && !wt::HotkeyHeld(VK_F12); }));

  RunModal([&] {
    FmKey.SBtnRecord.Click();
    ASSERT_NO_FATAL_FAILURE(NotepadInFront());
    wt::Tap('A');
    wt::Tap(VK_F11);
    wt::Tap('B');
    ASSERT_TRUE(Arrived(3, "xab")) << Steps().size() << " steps, notepad " << notepad_.Text();
    const std::vector<std::string> steps = Steps();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].substr(0, steps[1].rfind('|')), "F11|122|0|0|0");
  });
}

}  // namespace

// The Playback dialog, opened by the editor's Playback button as the program makes them: it
// shows the group's options and Ok stores what its fields say, Cancel nothing; a speed or
// variation out of range is refused with a message, the dialog open and the field focused,
// and its fields take digits alone; every option and the button have a tooltip.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>

#include "editor/editor_window.h"
#include "editor/playback_window.h"
#include "editor_windows.h"
#include "form_driver.h"
#include "message_box_reader.h"
#include "playback/run_state.h"
#include "program_windows.h"
#include "wine_support.h"

namespace {

class PlaybackWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(wt::ShowInFront(editor_)); }

  // Clicks the editor's Playback button with steps run inside the dialog's loop once it is
  // shown and active; whatever the steps leave open is closed by its close box.
  void RunDialog(const std::function<void()>& steps) {
    constexpr UINT kSteps = WM_APP + 0x3B3;
    wt::TestApplication().SetMessageHook([&](MSG& message, bool& handled) {
      if (message.message != kSteps) return;
      handled = true;
      EXPECT_TRUE(wt::WaitInApp([&] { return GetForegroundWindow() == dialog_.Handle(); }));
      EXPECT_TRUE(wt::WaitOnScreen(dialog_.Handle()));
      steps();
      if (dialog_.ModalResult() == ui::mrNone) PostMessageA(dialog_.Handle(), WM_CLOSE, 0, 0);
    });
    PostMessageA(nullptr, kSteps, 0, 0);
    editor_.BtnPlayback.Click();
    wt::TestApplication().SetMessageHook(nullptr);
  }

  const PlaybackOptions& Options() { return windows_.Group.Playback(); }

  RunState state_;
  wt::EditorWindows windows_{state_};
  TFmKey& editor_ = windows_.FmKey;
  TFmPlayback& dialog_ = windows_.FmPlayback;
};

TEST_F(PlaybackWindowTest, ShowsTheGroupsOptionsAndOkStoresWhatItsFieldsSay) {
  RunDialog([&] {
    EXPECT_EQ(wt::WindowText(dialog_.Handle()), "Playback");
    EXPECT_FALSE(dialog_.CheckUntilStopped.Checked());
    EXPECT_EQ(dialog_.LabeledEditSpeed.Text(), "100");
    EXPECT_EQ(dialog_.LabeledEditVariation.Text(), "0");
    EXPECT_TRUE(dialog_.CheckStopOnFront.Checked());
    dialog_.CheckUntilStopped.Click();
    wt::Retype(dialog_.LabeledEditSpeed, "250");
    wt::Retype(dialog_.LabeledEditVariation, "30");
    dialog_.CheckStopOnFront.Click();
    // Enter presses Ok.
    wt::PressKey(VK_RETURN);
  });
  EXPECT_EQ(Options(), (PlaybackOptions{true, 250, 30, false}));

  // The next opening shows them; Cancel and the close box leave them.
  for (const bool byCloseBox : {false, true}) {
    RunDialog([&] {
      EXPECT_TRUE(dialog_.CheckUntilStopped.Checked());
      EXPECT_EQ(dialog_.LabeledEditSpeed.Text(), "250");
      EXPECT_EQ(dialog_.LabeledEditVariation.Text(), "30");
      EXPECT_FALSE(dialog_.CheckStopOnFront.Checked());
      wt::Retype(dialog_.LabeledEditSpeed, "50");
      dialog_.CheckStopOnFront.Click();
      if (byCloseBox)
        PostMessageA(dialog_.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
      else
        dialog_.BtnCancel.Click();
    });
    EXPECT_EQ(Options(), (PlaybackOptions{true, 250, 30, false}));
  }
}

// Out of range, empty or pasted past the filter, a number is refused on Ok with a message that
// names the field and its range: the dialog stays open with the field focused and its text
// selected, and the group keeps its options. Typed, the fields take digits alone.
TEST_F(PlaybackWindowTest, ANumberOutOfRangeIsRefusedWithAMessage) {
  const char* const kSpeedText = "The speed must be a whole number from 25 to 400 %.";
  const char* const kVariationText = "The variation must be a whole number from 0 to 100 %.";
  const struct {
    const char* speed;
    const char* variation;
    bool pasted;
    const char* message;
  } cases[] = {
      {"24", "0", false, kSpeedText},        {"401", "0", false, kSpeedText},
      {"", "0", false, kSpeedText},          {"0", "0", false, kSpeedText},
      {"100", "101", false, kVariationText}, {"100", "", false, kVariationText},
      {"-5", "0", true, kSpeedText},         {"100", "1e1", true, kVariationText},
  };
  RunDialog([&] {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.speed) + " / " + c.variation);
      if (c.pasted) {
        wt::SetWindowTextUtf8(dialog_.LabeledEditSpeed.Handle(), c.speed);
        wt::SetWindowTextUtf8(dialog_.LabeledEditVariation.Handle(), c.variation);
      } else {
        wt::Retype(dialog_.LabeledEditSpeed, c.speed);
        wt::Retype(dialog_.LabeledEditVariation, c.variation);
      }
      wt::MessageBoxReader reader(dialog_.Handle());
      dialog_.BtnOk.Click();
      EXPECT_TRUE(wt::WaitFor([&] { return reader.Finished(); }));
      EXPECT_EQ(reader.Box().text, c.message);
      EXPECT_EQ(reader.Box().caption, "Stop");
      EXPECT_TRUE(reader.WatchedWasVisible());
      wt::PumpApp();
      EXPECT_EQ(dialog_.ModalResult(), ui::mrNone);
      ui::LabeledEdit& field =
          c.message == kSpeedText ? dialog_.LabeledEditSpeed : dialog_.LabeledEditVariation;
      EXPECT_TRUE(field.Focused());
      DWORD start = 1;
      DWORD end = 0;
      SendMessageA(field.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
      EXPECT_EQ(start, 0u);
      EXPECT_EQ(end, field.Text().size());
    }
    wt::Retype(dialog_.LabeledEditSpeed, "a-1x5 %");
    EXPECT_EQ(dialog_.LabeledEditSpeed.Text(), "15");
    wt::Retype(dialog_.LabeledEditVariation, "1234");
    EXPECT_EQ(dialog_.LabeledEditVariation.Text(), "123");
    dialog_.BtnCancel.Click();
  });
  EXPECT_EQ(Options(), PlaybackOptions{});
}

// With the mouse resting on the control, a tooltip shows its hint; shot, when given, the screen
// around the control's window meanwhile is saved there.
bool ShowsItsTip(const ui::WinControl& control, const char* shot = nullptr) {
  RECT area;
  GetWindowRect(control.Handle(), &area);
  SetCursorPos((area.left + area.right) / 2, (area.top + area.bottom) / 2);
  const bool shown = wt::WaitInApp([&] {
    for (HWND tooltip : wt::TopWindows(0, TOOLTIPS_CLASSA)) {
      if (wt::WindowText(tooltip) == control.Hint()) return true;
    }
    return false;
  });
  if (shown && shot) {
    RECT around;
    GetWindowRect(GetAncestor(control.Handle(), GA_ROOT), &around);
    InflateRect(&around, control.Scale(200), control.Scale(60));
    EXPECT_TRUE(wt::SaveScreenshot(shot, around));
  }
  wt::ParkPointer();
  return shown;
}

TEST_F(PlaybackWindowTest, EveryOptionAndTheButtonHaveATooltip) {
  EXPECT_FALSE(editor_.BtnPlayback.Hint().empty());
  EXPECT_TRUE(ShowsItsTip(editor_.BtnPlayback));
  RunDialog([&] {
    for (const ui::WinControl* control :
         {static_cast<ui::WinControl*>(&dialog_.CheckUntilStopped),
          static_cast<ui::WinControl*>(&dialog_.LabeledEditSpeed),
          static_cast<ui::WinControl*>(&dialog_.LabeledEditVariation),
          static_cast<ui::WinControl*>(&dialog_.CheckStopOnFront)}) {
      EXPECT_GT(control->Hint().size(), 20u) << control->ShownCaption();
      EXPECT_TRUE(ShowsItsTip(*control)) << control->Hint();
    }
    dialog_.BtnCancel.Click();
  });
}

TEST_F(PlaybackWindowTest, Screenshots) {
  EXPECT_TRUE(wt::ShootForm(editor_, ARTEFACT_DIR "/editor_with_playback.bmp"));
  RunDialog([&] {
    EXPECT_TRUE(wt::ShootForm(dialog_, ARTEFACT_DIR "/playback_window.bmp"));
    EXPECT_TRUE(ShowsItsTip(dialog_.CheckStopOnFront, ARTEFACT_DIR "/playback_tooltip.bmp"));
    dialog_.BtnCancel.Click();
  });
}

}  // namespace

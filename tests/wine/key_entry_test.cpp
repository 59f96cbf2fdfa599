// Key entry on the keystroke editor: real keys injected on its grid, read back from the grid
// model; the keys the capture leaves to the grid; the French layout's AltGr.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "form_driver.h"
#include "editor_windows.h"
#include "grid_steps.h"
#include "playback/run_state.h"
#include "program_windows.h"
#include "wine_support.h"

namespace {

bool Toggled(BYTE vk) {
  return (GetKeyState(vk) & 1) != 0;
}

// Turns a lock key on or off with a real key press, and back as it was at the end.
class Lock {
 public:
  Lock(BYTE vk, bool on) : vk_(vk), was_(Toggled(vk)) { Set(on); }
  ~Lock() { Set(was_); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

  void Set(bool on) {
    if (Toggled(vk_) == on) return;
    wt::PressKey(vk_);
    wt::WaitInApp([&] { return Toggled(vk_) == on; });
  }

 private:
  BYTE vk_;
  bool was_;
};

class KeyEntryTest : public ::testing::Test {
 protected:
  TFmKey& Form() { return *form_; }

  void ShowFocused() {
    ASSERT_TRUE(wt::ShowInFront(Form()));
    ASSERT_TRUE(wt::WaitInApp([&] { return Form().sg.Focused(); }));
  }
  KeystrokeGrid& Grid() { return form_->Grid(); }

  std::vector<std::string> Steps() { return StepsOf(Grid()); }

  // Shows the editor modally as the program does and runs script inside its loop, with a
  // message hook of the test's own installed, as the other fixtures do.
  void RunModal(const std::function<void()>& script) {
    constexpr UINT kStart = WM_APP + 12;
    wt::TestApplication().SetMessageHook([&](MSG& message, bool& handled) {
      if (message.message != kStart) return;
      handled = true;
      SetForegroundWindow(Form().Handle());
      Form().FocusSteps();
      const bool focused = wt::WaitInApp(
          [&] { return GetForegroundWindow() == Form().Handle() && Form().sg.Focused(); });
      EXPECT_TRUE(focused);
      if (focused) script();
      Form().SetModalResult(ui::mrCancel);
    });
    PostMessageA(nullptr, kStart, 0, 0);
    Form().ShowModal();
    wt::TestApplication().SetMessageHook(nullptr);
  }

  RunState state_;
  wt::EditorWindows windows_{state_};
  TFmKey* form_ = &windows_.FmKey;
};

TEST_F(KeyEntryTest, CharacterKeysTypedOnTheGridBecomeStepsInsideTheModalLoop) {
  bool openAfterEsc = false;
  RunModal([&] {
    wt::PressKey('A');
    wt::PressKey('A', wt::kShift);
    wt::PressKey('1', wt::kShift);
    wt::PressKey(VK_SPACE);
    wt::PressKey(VK_OEM_PERIOD);
    wt::PressKey(VK_ESCAPE);
    openAfterEsc = Form().IsModal() && Form().ModalResult() == ui::mrNone;
  });
  EXPECT_EQ(Steps(), (std::vector<std::string>{"a|65|0|0|0|0", "A|65|1|0|0|0", "!|49|1|0|0|0",
                                               " |32|0|0|0|0", ".|190|0|0|0|0", "Esc|27|0|0|0|0"}));
  EXPECT_TRUE(openAfterEsc);
  // Each step went in at the insertion column, which stays current.
  EXPECT_EQ(Grid().Col(), Grid().ColCount() - 1);
}

TEST_F(KeyEntryTest, WithCapsLockOnALetterIsNamedInCapitalsWithShiftOff) {
  ShowFocused();
  {
    Lock caps(VK_CAPITAL, true);
    ASSERT_TRUE(Toggled(VK_CAPITAL));
    wt::PressKey('Q');
    wt::PressKey('Q', wt::kShift);
  }
  EXPECT_EQ(Steps(), (std::vector<std::string>{"Q|81|0|0|0|0", "q|81|1|0|0|0"}));
}

TEST_F(KeyEntryTest, TheKeypadGivesNumNamesWithNumLockOnAndNothingWithItOff) {
  ShowFocused();
  const BYTE operators[] = {VK_MULTIPLY, VK_ADD, VK_SUBTRACT, VK_DECIMAL, VK_DIVIDE};
  std::vector<std::string> expected;
  {
    Lock numLock(VK_NUMLOCK, true);
    ASSERT_TRUE(Toggled(VK_NUMLOCK));
    for (int digit = 0; digit <= 9; ++digit) {
      wt::PressKey(static_cast<BYTE>(VK_NUMPAD0 + digit));
      expected.push_back("Num" + std::to_string(digit) + "|" + std::to_string(96 + digit) +
                         "|0|0|0|0");
    }
    for (BYTE vk : operators) wt::PressKey(vk);
    for (const char* name : {"Num*|106", "Num+|107", "Num-|109", "Num.|110", "Num/|111"})
      expected.push_back(std::string(name) + "|0|0|0|0");
    EXPECT_EQ(Steps(), expected);

    numLock.Set(false);
    ASSERT_FALSE(Toggled(VK_NUMLOCK));
    for (int digit = 0; digit <= 9; ++digit) wt::PressKey(static_cast<BYTE>(VK_NUMPAD0 + digit));
  }
  EXPECT_EQ(Steps(), expected);
}

TEST_F(KeyEntryTest, AHeldKeyAddsOneStepForEveryRepeatedKeyDown) {
  ShowFocused();
  const BYTE scan = static_cast<BYTE>(MapVirtualKeyA('B', MAPVK_VK_TO_VSC));
  for (int i = 0; i < 3; ++i) keybd_event('B', scan, 0, 0);
  keybd_event('B', scan, KEYEVENTF_KEYUP, 0);
  EXPECT_TRUE(wt::WaitInApp([&] { return Steps().size() >= 3; }));
  // The release comes after the three key-downs: once it is taken, no key-down is left.
  EXPECT_TRUE(wt::WaitInApp([] { return GetKeyState('B') >= 0; }));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"b|66|0|0|0|0", "b|66|0|0|0|0", "b|66|0|0|0|0"}));
}

TEST_F(KeyEntryTest, KeysWithCtrlOrAltAndTheGridsOwnKeysAddNothingAndWorkAsBefore) {
  ShowFocused();
  Form().AddKeystroke("x", "88");
  Form().AddKeystroke("y", "89");
  Form().AddKeystroke("z", "90");
  const std::vector<std::string> steps = Steps();
  struct Case {
    const char* what;
    BYTE vk;
    int modifiers;
    int col;  // where the current cell is after the key, starting at column 2, row 1
    int row;
    bool editing;
    bool gridFocused;
  };
  const Case cases[] = {
      // Ctrl+A selects every step, the current cell on the last.
      {"Ctrl+A", 'A', wt::kCtrl, 3, 1, false, true}, {"Ctrl+B", 'B', wt::kCtrl, 2, 1, false, true},
      {"Alt+A", 'A', wt::kAlt, 2, 1, false, true},   {"F5", VK_F5, 0, 2, 1, false, true},
      {"Left", VK_LEFT, 0, 1, 1, false, true},       {"Right", VK_RIGHT, 0, 3, 1, false, true},
      {"Up", VK_UP, 0, 2, 0, false, true},           {"Down", VK_DOWN, 0, 2, 2, false, true},
      {"Enter", VK_RETURN, 0, 2, 1, true, false},    {"Backspace", VK_BACK, 0, 2, 1, true, false},
      {"Tab", VK_TAB, 0, 2, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form().sg.CancelEdit();
    Form().sg.MoveTo(2, 1);
    Form().FocusSteps();
    ASSERT_TRUE(wt::WaitInApp([&] { return Form().sg.Focused(); }));
    wt::PressKey(c.vk, c.modifiers);
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(Grid().Col(), c.col);
    EXPECT_EQ(Grid().Row(), c.row);
    EXPECT_EQ(Form().sg.Editing(), c.editing);
    EXPECT_EQ(Form().sg.Focused(), c.gridFocused);
  }
  // Tab went on to the repeat-times field.
  EXPECT_TRUE(Form().LabeledEditReTimes.Focused());
}

TEST_F(KeyEntryTest, KeysTypedIntoTheCellEditorGoIntoTheCell) {
  ShowFocused();
  Form().AddKeystroke("x", "88");
  Form().sg.MoveTo(1, 5);
  wt::PressKey(VK_RETURN);
  ASSERT_TRUE(Form().sg.Editing());
  wt::TypeText("250");
  wt::PressKey(VK_ESCAPE);
  wt::PressKey(VK_RETURN);
  wt::TypeText("75");
  wt::PressKey(VK_RETURN);
  EXPECT_FALSE(Form().sg.Editing());
  EXPECT_EQ(Steps(), (std::vector<std::string>{"x|88|0|0|0|75"}));
}

// Run under the French layout as well (see CMakeLists.txt), where "@" is AltGr with the 0
// key. Windows reports AltGr as Ctrl and Alt held, which leaves the key to the grid. (Wine
// translates no injected AltGr chord into its character, so the grid sees no "@" here.)
TEST_F(KeyEntryTest, FrenchLayoutAltGrCharactersAreNotCaptured) {
  const SHORT at = VkKeyScanA('@');
  if (at == -1 || HIBYTE(at) != (wt::kCtrl | wt::kAlt))
    GTEST_SKIP() << "'@' needs no AltGr on this layout";
  ShowFocused();
  // The layout's own characters are captured and named as the program keeps text, in UTF-8:
  // the 1 key types "&", the 0 key "à".
  wt::PressKey('1');
  wt::PressKey(LOBYTE(at), wt::kCtrl | wt::kAlt);
  wt::PressKey(LOBYTE(at));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"&|49|0|0|0|0", "\u00E0|48|0|0|0|0"}));
}

}  // namespace

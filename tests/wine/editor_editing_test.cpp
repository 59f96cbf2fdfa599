// The editor as an editor, on the real window with the keys a user presses: Delete All undone
// and redone, steps copied as readable text into Notepad and pasted back, a text of another
// program pasted as a text step, a damaged text in the steps' form refused with its line, and
// a text step edited in its own dialog.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "editor_windows.h"
#include "form_driver.h"
#include "grid_steps.h"
#include "keys.h"
#include "message_box_reader.h"
#include "modal_steps.h"
#include "notepad.h"
#include "platform/win32_text.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

// Puts text on the clipboard as another program would: Unicode text alone.
bool PutClipboardText(const std::string& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const std::wstring wide = Wide(text);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  bool put = false;
  if (memory) {
    memcpy(GlobalLock(memory), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!put) GlobalFree(memory);
  }
  CloseClipboard();
  return put;
}

class EditorEditingTest : public ::testing::Test {
 protected:
  TFmKey& Form() { return windows_.FmKey; }
  KeystrokeGrid& Grid() { return Form().Grid(); }

  void SetUp() override {
    Form().AddKeystroke("a", "65");
    Form().AddKeystroke("F5", "116");
    Form().AddKeystroke("[Text]", "Hello, world");
    Form().AddKeystroke("[Variable]", "1(1)");
    Grid().SetCell(2, KeystrokeGrid::kTimeRow, "250");
    Grid().SetCell(3, KeystrokeGrid::kShiftRow, "1");
    Grid().SetColWidth(3, 140);
    Form().sg.ModelChanged();
    ASSERT_TRUE(wt::ShowInFront(Form()));
    ASSERT_TRUE(wt::WaitInApp([&] { return Form().sg.Focused(); }));
  }

  // Taps vk with modifiers into the focused grid and lets the editor take it.
  void Press(BYTE vk, std::initializer_list<BYTE> modifiers = {}) {
    wt::Tap(vk, modifiers);
    wt::PumpApp();
  }

  RunState state_;
  wt::EditorWindows windows_{state_};
};

TEST_F(EditorEditingTest, DeleteAllUndoneBringsEveryStepBackWithItsWidthAndRedoneTakesThemAgain) {
  const std::vector<std::string> steps = StepsOf(Grid());
  const std::vector<int> widths = Grid().ColWidths();
  Press(VK_DELETE, {VK_CONTROL, VK_SHIFT});
  ASSERT_TRUE(wt::WaitInApp([&] { return Grid().ColCount() == 2; }));
  Press('Z', {VK_CONTROL});
  ASSERT_TRUE(wt::WaitInApp([&] { return Grid().ColCount() == 6; }));
  EXPECT_EQ(StepsOf(Grid()), steps);
  EXPECT_EQ(Grid().ColWidths(), widths);
  Press('Y', {VK_CONTROL});
  EXPECT_TRUE(wt::WaitInApp([&] { return Grid().ColCount() == 2; }));
  Press('Z', {VK_CONTROL, VK_SHIFT});
  EXPECT_TRUE(wt::WaitInApp([&] { return Grid().ColCount() == 2; })) << "nothing left to redo";
  Press('Z', {VK_CONTROL});
  EXPECT_TRUE(wt::WaitInApp([&] { return StepsOf(Grid()) == steps; }));
}

TEST_F(EditorEditingTest, TwoStepsCopiedReadInNotepadAsTheHelpSaysAndPasteBackTheSame) {
  Form().sg.MoveTo(2, 0);
  Press(VK_RIGHT, {VK_SHIFT});
  ASSERT_EQ(Grid().SelectedSteps(), (KeystrokeGrid::StepRange{2, 2}));
  const std::vector<std::string> all = StepsOf(Grid());
  Press('C', {VK_CONTROL});
  const std::string text =
      "Strokewright steps 1\r\nF5 116 pause=250\r\n[Text] \"Hello, world\" shift\r\n";
  EXPECT_TRUE(wt::WaitInApp([&] { return wt::ClipboardText() == text; })) << wt::ClipboardText();

  // Notepad takes the front from here on: the editor's commands are called, not pressed.
  wt::Notepad notepad;
  ASSERT_TRUE(notepad.Ready());
  SendMessageW(notepad.Edit(), WM_PASTE, 0, 0);
  EXPECT_EQ(notepad.Text(), text);

  Form().SBtnClear.Click();
  ASSERT_EQ(Grid().ColCount(), 2);
  Form().Paste();
  ASSERT_EQ(Grid().ColCount(), 4);
  EXPECT_EQ(StepsOf(Grid()), (std::vector<std::string>{all[1], all[2]}));
  EXPECT_EQ(Grid().ColWidth(2), 140) << "the program's own form keeps the widths";

  // The text alone, as Notepad gives it back, makes the same steps.
  SendMessageW(notepad.Edit(), EM_SETSEL, 0, -1);
  SendMessageW(notepad.Edit(), WM_COPY, 0, 0);
  ASSERT_TRUE(wt::WaitInApp([&] { return wt::ClipboardText() == text; }));
  Form().SBtnClear.Click();
  Form().Paste();
  ASSERT_EQ(Grid().ColCount(), 4);
  EXPECT_EQ(StepsOf(Grid()), (std::vector<std::string>{all[1], all[2]}));
}

TEST_F(EditorEditingTest, AnotherProgramsTextPastesAsOneTextStep) {
  ASSERT_TRUE(PutClipboardText("Dear Sir,\r\n\tthank you. Grüße 日本"));
  Form().sg.MoveTo(1, 0);
  Press('V', {VK_CONTROL});
  ASSERT_TRUE(wt::WaitInApp([&] { return Grid().ColCount() == 7; }));
  EXPECT_EQ(Grid().Cell(1, KeystrokeGrid::kKeyNameRow), "[Text]");
  EXPECT_EQ(Grid().Cell(1, KeystrokeGrid::kKeyValueRow), "Dear Sir,\r\n\tthank you. Grüße 日本");
  EXPECT_EQ(Grid().Cell(2, KeystrokeGrid::kKeyNameRow), "a");
}

TEST_F(EditorEditingTest, ADamagedTextInTheStepsFormIsRefusedWithItsLineAndInsertsNothing) {
  ASSERT_TRUE(PutClipboardText("Strokewright steps 1\r\na 65\r\nb 66 pause=\"12\r\nc 67\r\n"));
  const std::vector<std::string> before = StepsOf(Grid());
  wt::MessageBoxReader reader;
  Press('V', {VK_CONTROL});
  ASSERT_TRUE(wt::WaitInApp([&] { return reader.Finished(); }, 15s));
  EXPECT_NE(reader.Box().text.find("Line 3"), std::string::npos) << reader.Box().text;
  EXPECT_EQ(StepsOf(Grid()), before);
}

TEST_F(EditorEditingTest, ATextStepEditedInItsDialogIsReplacedAndTheUndoGivesItBack) {
  wt::ModalSteps textSteps{windows_.FmText, [&] {
                             EXPECT_EQ(windows_.FmText.MemoText.Text(), "Hello, world");
                             windows_.FmText.MemoText.SetText("Goodbye");
                             windows_.FmText.BtnOk.Click();
                           }};
  wt::ModalStepsRunner runner{&textSteps};
  Form().sg.MoveTo(3, KeystrokeGrid::kKeyValueRow);
  Press(VK_RETURN, {VK_MENU});
  ASSERT_TRUE(wt::WaitInApp([&] { return textSteps.shown == 1 && !windows_.FmText.Visible(); }));
  EXPECT_EQ(Grid().Cell(3, KeystrokeGrid::kKeyValueRow), "Goodbye");
  Press('Z', {VK_CONTROL});
  EXPECT_TRUE(
      wt::WaitInApp([&] { return Grid().Cell(3, KeystrokeGrid::kKeyValueRow) == "Hello, world"; }));
}

// The editor as the user edits: two steps selected, a pause typed as "abc" marked, the status
// line, and the grid's context menu open over it, shot while the menu's own loop runs.
TEST_F(EditorEditingTest, ScreenshotWithASelectionAMarkedCellAndTheContextMenu) {
  Grid().SetCell(4, KeystrokeGrid::kTimeRow, "abc");
  Form().sg.MoveTo(2, 0);
  Form().sg.ExtendTo(3, 0);
  wt::PumpApp();
  const std::string path = ARTEFACT_DIR "/editor_editing_" + std::to_string(Form().Dpi()) + ".bmp";
  bool shot = false;
  std::thread shooter([&] {
    HWND menu = nullptr;
    wt::WaitFor([&] {
      menu = FindWindowW(L"#32768", nullptr);
      return menu && IsWindowVisible(menu);
    });
    RECT area;
    GetWindowRect(Form().Handle(), &area);
    if (menu) {
      RECT menuRect;
      GetWindowRect(menu, &menuRect);
      UnionRect(&area, &area, &menuRect);
      std::this_thread::sleep_for(300ms);  // the menu's items are drawn after it is shown
      shot = wt::SaveScreenshot(path, area);
    }
    wt::Tap(VK_ESCAPE);
  });
  const RECT cell = *Form().sg.CellRect(3, 1);
  POINT point = {cell.left + 4, cell.top + 4};
  ClientToScreen(Form().sg.Handle(), &point);
  Form().sgContextMenu(point.x, point.y);
  shooter.join();
  EXPECT_TRUE(shot);
  EXPECT_EQ(Grid().SelectedSteps(), (KeystrokeGrid::StepRange{2, 2})) << "the menu changed nothing";
}

}  // namespace

// The keystroke editor window in this process: its layout, focus order and icon, the
// repeat-times filter with typed keys, the toolbar's Delete, DeleteAll and Font (through the
// real font dialog), Ok compiling with its "Stop" boxes, Cancel keeping the grid, and
// screenshots for the artefacts.
#include <gtest/gtest.h>
#include <windows.h>
#include <dlgs.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "editor/editor_window.h"
#include "form_driver.h"
#include "message_box_reader.h"
#include "program_windows.h"
#include "editor_windows.h"
#include "playback/run_state.h"
#include "ui/gdi_text_measure.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

RECT Bounds(const ui::Control& control) {
  return control.BoundsRect();
}

bool SameRect(const RECT& a, const RECT& b) {
  return EqualRect(&a, &b) != FALSE;
}

std::string RectText(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
         std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

// Picks item in one of the font dialog's combo boxes as the user would.
bool PickInFontDialog(HWND dialog, int comboId, const std::wstring& item) {
  const HWND combo = GetDlgItem(dialog, comboId);
  const LRESULT index = SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(item.c_str()));
  if (index == CB_ERR) return false;
  SendMessageW(combo, CB_SETCURSEL, index, 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
  return true;
}

// From another thread: waits for the program's font dialog, chooses face and size in it
// (or nothing), and presses OK or Cancel.
class FontDialogDriver {
 public:
  FontDialogDriver(std::wstring face, std::wstring size, int button)
      : thread_([this, face, size, button] {
          const wt::MessageBoxInfo dialog = wt::WaitForMessageBox(GetCurrentProcessId(), 10s);
          if (!dialog.hwnd) return;
          found = true;
          if (!face.empty())
            picked = PickInFontDialog(dialog.hwnd, cmb1, face) &&
                     PickInFontDialog(dialog.hwnd, cmb3, size);
          wt::CloseMessageBox(dialog.hwnd, button);
        }) {}
  ~FontDialogDriver() { Join(); }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

  std::atomic<bool> found{false};
  std::atomic<bool> picked{false};

 private:
  std::thread thread_;
};

class EditorWindowTest : public ::testing::Test {
 protected:
  TFmKey& Form() { return *form_; }
  KeystrokeGrid& Grid() { return form_->Grid(); }

  void ShowFocused() {
    ASSERT_TRUE(wt::ShowInFront(Form()));
    ASSERT_TRUE(wt::WaitInApp([&] { return Form().sg.Focused(); }));
  }

  void AddSampleSteps() {
    Form().AddKeystroke("a", "65");
    Form().AddKeystroke("F5", "116");
    Form().AddKeystroke("[Text]", "Hello, world");
    Form().AddKeystroke("[Variable]", "1(1)");
    Form().AddKeystroke("Esc", "27");
    Grid().SetCell(2, KeystrokeGrid::kTimeRow, "250");
    Grid().SetCell(3, KeystrokeGrid::kShiftRow, "1");
    Form().sg.ModelChanged();
  }

  // Shows the editor modally, runs script inside its modal loop, and gives the modal result.
  int ShowModalAndRun(const std::function<void()>& script) {
    constexpr UINT kStart = WM_APP + 11;
    bool started = false;
    wt::TestApplication().SetMessageHook([&](MSG& message, bool& handled) {
      if (message.message != kStart || started) return;
      handled = true;
      started = true;
      script();
    });
    PostMessageA(nullptr, kStart, 0, 0);
    const int result = Form().ShowModal();
    wt::TestApplication().SetMessageHook(nullptr);
    return result;
  }

  RunState state_;
  wt::EditorWindows windows_{state_};
  wt::CounterRecord& counters_ = windows_.Counters;
  TFmKey* form_ = &windows_.FmKey;
};

TEST_F(EditorWindowTest, IsASizeableWindowOfItsOwn) {
  const HWND hwnd = Form().Handle();
  RECT outer;
  GetWindowRect(hwnd, &outer);
  EXPECT_EQ(outer.right - outer.left, 740);
  EXPECT_EQ(outer.bottom - outer.top, 480);
  EXPECT_EQ(wt::WindowText(hwnd), "Set Keystroke");
  EXPECT_EQ(wt::ClassName(hwnd), "TFmKey");
  EXPECT_TRUE(GetWindowLongA(hwnd, GWL_STYLE) & WS_THICKFRAME);
  EXPECT_NE(SendMessageA(hwnd, WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_NE(SendMessageA(hwnd, WM_GETICON, ICON_SMALL, 0), 0);
  EXPECT_EQ(Form().RepeatTimesText(), "1");
  EXPECT_EQ(Grid().ColCount(), 2);
  EXPECT_EQ(Grid().Cell(0, KeystrokeGrid::kTimeRow), "Time(millisecond)");

  // The grid font is the desktop's menu font, the title column's MS Sans Serif.
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  EXPECT_EQ(Grid().Font().name, metrics.lfMenuFont.lfFaceName);
  EXPECT_EQ(Grid().Font().height, metrics.lfMenuFont.lfHeight);
  EXPECT_EQ(Form().sg.Font(), Grid().Font());
  EXPECT_EQ(Form().LabelTiteFont.Font().name, "MS Sans Serif");
  EXPECT_EQ(Form().LabelTiteFont.Font().height, -11);
  EXPECT_FALSE(Form().LabelTiteFont.Visible());
}

TEST_F(EditorWindowTest, ThePanelsKeepToTheirEdgesAndTheGridFillsTheMiddle) {
  const ui::SpeedButton* tools[] = {&Form().SBtnOpen,  &Form().SBtnSave, &Form().SBtnKey,
                                    &Form().SBtnText,  &Form().SBtnVar,  &Form().SBtnDel,
                                    &Form().SBtnClear, &Form().SBtnFont};
  const char* captions[] = {"Open",     "Save",   "Keystroke", "Text",
                            "Variable", "Delete", "DeleteAll", "Font"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(SameRect(Bounds(*tools[i]), {8 + 72 * i, 8, 72 + 72 * i, 72}))
        << captions[i] << " at " << RectText(Bounds(*tools[i]));
    EXPECT_EQ(tools[i]->Caption(), captions[i]);
  }
  EXPECT_TRUE(SameRect(Bounds(Form().LabeledEditReTimes), {80, 30, 185, 51}));
  EXPECT_TRUE(SameRect(Bounds(Form().LabeledEditHold), {318, 30, 366, 51}));
  EXPECT_EQ(Form().CheckScanCodes.Caption(), "Send scan codes (games)");
  EXPECT_TRUE(SameRect(Bounds(Form().BtnOk), {16, 22, 112, 54}));
  EXPECT_TRUE(SameRect(Bounds(Form().BtnExit), {152, 22, 248, 54}));
  EXPECT_EQ(Form().BtnOk.Caption(), "Ok");
  EXPECT_EQ(Form().BtnExit.Caption(), "Cancel");
  // The label ends 3 pixels before its field and lies within its panel.
  EXPECT_EQ(Form().LabeledEditReTimes.EditLabel.Caption(), "&Repeat times:");
  EXPECT_EQ(Bounds(Form().LabeledEditReTimes.EditLabel).right, 77);

  // A band of 6 pixels of the window's colour lies all round, outside the client area.
  EXPECT_EQ(Form().BorderWidth(), 6);
  RECT outer;
  GetWindowRect(Form().Handle(), &outer);
  POINT origin = {0, 0};
  ClientToScreen(Form().Handle(), &origin);
  EXPECT_EQ(origin.x - outer.left, GetSystemMetrics(SM_CXSIZEFRAME) + 6);

  for (const SIZE size : {SIZE{740, 480}, SIZE{1000, 640}, SIZE{500, 400}}) {
    SCOPED_TRACE(std::to_string(size.cx) + " x " + std::to_string(size.cy));
    Form().SetSize(size.cx, size.cy);
    const int width = Form().ClientWidth();
    const int height = Form().ClientHeight();
    // Two panels of 80 and two spacers of 6 around the grid, the status line of 20 below.
    EXPECT_TRUE(SameRect(Bounds(Form().PanelTop), {0, 0, width, 80}));
    EXPECT_TRUE(SameRect(Bounds(Form().sg), {0, 86, width, height - 106}))
        << RectText(Bounds(Form().sg));
    EXPECT_TRUE(SameRect(Bounds(Form().PanelButton), {0, height - 100, width, height - 20}));
    EXPECT_TRUE(SameRect(Bounds(Form().PanelStatus), {0, height - 20, width, height}));
    // Ok and Cancel stay at the right end, inside the panel's bevels.
    const int panelWidth = Form().PanelButton.Width();
    EXPECT_TRUE(SameRect(Bounds(Form().PanelBtn), {panelWidth - 290, 2, panelWidth - 2, 78}))
        << RectText(Bounds(Form().PanelBtn));
  }
}

TEST_F(EditorWindowTest, TheFocusGoesFromTheGridToTheRepeatFieldOkAndCancel) {
  ShowFocused();
  const HWND order[] = {Form().LabeledEditReTimes.Handle(),
                        Form().LabeledEditHold.Handle(),
                        Form().CheckScanCodes.Handle(),
                        Form().BtnPlayback.Handle(),
                        Form().BtnOk.Handle(),
                        Form().BtnExit.Handle(),
                        Form().sg.Handle()};
  for (HWND next : order) {
    wt::PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), next) << wt::ClassName(GetFocus());
  }
  wt::PressKey(VK_TAB, wt::kShift);
  EXPECT_EQ(GetFocus(), Form().BtnExit.Handle());
  // Alt with the label's underlined letter goes to the repeat-times field.
  wt::PressKey('R', wt::kAlt);
  EXPECT_TRUE(Form().LabeledEditReTimes.Focused());
}

TEST_F(EditorWindowTest, NeitherButtonIsTheDefaultOrTheCancelButton) {
  AddSampleSteps();
  int resultWhileOpen = -1;
  const int result = ShowModalAndRun([&] {
    // Enter in the repeat-times field and Esc anywhere press nothing.
    Form().FocusRepeatTimes();
    wt::PressKey(VK_RETURN);
    wt::PressKey(VK_ESCAPE);
    for (ui::Button* button : {&Form().BtnOk, &Form().BtnExit}) {
      SetFocus(button->Handle());
      wt::PressKey(VK_ESCAPE);
      wt::PressKey(VK_RETURN);
    }
    resultWhileOpen = Form().ModalResult();
    // Space presses the button that has the focus, as on any button.
    wt::PressKey(VK_SPACE);
  });
  EXPECT_EQ(resultWhileOpen, ui::mrNone);
  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_TRUE(state_.KeyInfos.empty());
}

TEST_F(EditorWindowTest, TheRepeatFieldTakesDigitsAndBackspaceOnlyUpToEight) {
  ShowFocused();
  Form().FocusRepeatTimes();
  ASSERT_TRUE(wt::WaitInApp([&] { return Form().LabeledEditReTimes.Focused(); }));
  Form().SetRepeatTimesText("");
  struct Step {
    const char* typed;
    const char* text;
  };
  const Step steps[] = {{"a1-2+3 x4.", "1234"},
                        {"AZ$%(", "1234"},
                        {"567890", "12345678"},
                        {"", "1234567"},
                        {"9", "123459"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.typed);
    for (const char* c = step.typed; *c; ++c) {
      if (*c == '')
        wt::PressKey(VK_BACK);
      else
        wt::TypeText(std::string(1, *c));
    }
    EXPECT_EQ(Form().RepeatTimesText(), step.text);
  }
  // Control characters are refused too: Ctrl+V pastes nothing.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 3);
  memcpy(GlobalLock(memory), "77", 3);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
  wt::PressKey('V', wt::kCtrl);
  EXPECT_EQ(Form().RepeatTimesText(), "123459");
}

TEST_F(EditorWindowTest, DeleteAndDeleteAllWorkOnTheGrid) {
  AddSampleSteps();
  ShowFocused();
  Form().sg.MoveTo(2, 3);
  Form().SBtnDel.Click();
  EXPECT_EQ(Grid().ColCount(), 6);
  EXPECT_EQ(Grid().Cell(2, 0), "[Text]");
  EXPECT_EQ(Grid().Col(), 2);
  Form().sg.MoveTo(6, 0);
  Form().SBtnDel.Click();
  EXPECT_EQ(Grid().ColCount(), 6);

  // A cell being edited keeps its typing when a toolbar button is pressed.
  Form().sg.MoveTo(1, 5);
  // Characters typed on the grid itself become steps: Enter opens the cell first.
  wt::PressKey(VK_RETURN);
  wt::TypeText("300");
  ASSERT_TRUE(Form().sg.Editing());
  Form().SBtnClear.Click();
  EXPECT_FALSE(Form().sg.Editing());
  EXPECT_EQ(Grid().ColCount(), 2);
  EXPECT_EQ(Grid().Col(), 1);
  EXPECT_EQ(Grid().Row(), 0);
  EXPECT_EQ(Grid().ColWidth(1), KeystrokeGrid::kDefaultColWidth);
  EXPECT_EQ(Grid().Cell(1, 5), "");
  EXPECT_TRUE(Form().sg.Focused());
}

TEST_F(EditorWindowTest, FontChangesTheGridFontAndTheWidths) {
  Form().AddKeystroke("a", "65");
  Form().AddKeystroke("[Text]", std::string(60, 'w'));
  EXPECT_EQ(Grid().ColWidth(1), 28);
  EXPECT_EQ(Grid().ColWidth(2), 200);
  EXPECT_EQ(Grid().ColWidth(3), 26);
  ShowFocused();
  const FontInfo menuFont = Grid().Font();

  {
    FontDialogDriver cancel(L"", L"", IDCANCEL);
    Form().SBtnFont.Click();
    cancel.Join();
    ASSERT_TRUE(cancel.found);
  }
  EXPECT_EQ(Grid().Font(), menuFont);
  EXPECT_EQ(Grid().ColWidths(), (std::vector<int>{86, 28, 200, 26}));

  FontDialogDriver choose(L"Tahoma", L"20", IDOK);
  Form().SBtnFont.Click();
  choose.Join();
  ASSERT_TRUE(choose.picked);
  EXPECT_EQ(Grid().Font().name, "Tahoma");
  EXPECT_EQ(Grid().Font().height, -MulDiv(20, GetDeviceCaps(GetDC(nullptr), LOGPIXELSY), 72));
  EXPECT_EQ(Form().sg.Font(), Grid().Font());
  ui::GdiTextMeasure measure;
  const int nameWidth =
      std::max(measure.LineWidth(Grid().Font(), "65"), measure.LineWidth(Grid().Font(), "a"));
  EXPECT_GT(nameWidth, KeystrokeGrid::kDefaultColWidth);
  EXPECT_EQ(Grid().ColWidth(1), nameWidth + 2);
  EXPECT_EQ(Grid().ColWidth(2), 202);
  EXPECT_EQ(Grid().ColWidth(3), 28);
  EXPECT_EQ(Grid().ColWidth(0), 86);
}

TEST_F(EditorWindowTest, OkRefusesAnEmptyGridAndAMissingRepeatCount) {
  int afterEmptyGrid = -1;
  bool gridFocused = false;
  int afterZero = -1;
  bool repeatFocused = false;
  std::string emptyGridBox;
  std::string zeroBox;
  const int result = ShowModalAndRun([&] {
    {
      wt::MessageBoxReader reader(Form().Handle());
      Form().BtnOk.Click();
      emptyGridBox = reader.Box().caption + ": " + reader.Box().text;
      EXPECT_TRUE(reader.WatchedWasVisible());
    }
    afterEmptyGrid = Form().ModalResult();
    gridFocused = wt::WaitInApp([&] { return Form().sg.Focused(); });
    Form().AddKeystroke("a", "65");
    Form().SetRepeatTimesText("0");
    {
      wt::MessageBoxReader reader;
      Form().BtnOk.Click();
      zeroBox = reader.Box().caption + ": " + reader.Box().text;
      EXPECT_EQ(reader.Icon(), LoadIconA(nullptr, IDI_ERROR));
    }
    afterZero = Form().ModalResult();
    repeatFocused = wt::WaitInApp([&] { return Form().LabeledEditReTimes.Focused(); });
    Form().BtnExit.Click();
  });
  EXPECT_EQ(emptyGridBox, "Stop: No keystroke.");
  EXPECT_EQ(afterEmptyGrid, ui::mrNone);
  EXPECT_TRUE(gridFocused);
  EXPECT_EQ(zeroBox, "Stop: Please enter repeat times.");
  EXPECT_EQ(afterZero, ui::mrNone);
  EXPECT_TRUE(repeatFocused);
  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_TRUE(state_.KeyInfos.empty());
  EXPECT_EQ(counters_.total, "-");
}

TEST_F(EditorWindowTest, OkCompilesTheGridAndCloses) {
  state_.PlayAll = true;
  state_.CurrentTimes = 4;
  const int result = ShowModalAndRun([&] {
    Form().AddKeystroke("a", "65");
    Form().AddKeystroke("[Text]", "Hello");
    Form().SetRepeatTimesText("007");
    Form().BtnOk.Click();
  });
  EXPECT_EQ(result, ui::mrOk);
  ASSERT_EQ(state_.KeyInfos.size(), 4u);
  EXPECT_EQ(state_.KeyInfos[1].KeyName, "A");
  EXPECT_EQ(state_.KeyInfos[1].KeyValue, 65);
  EXPECT_EQ(state_.KeyInfos[2].Text, "Hello");
  EXPECT_EQ(state_.TotalTimes, 7);
  EXPECT_EQ(state_.CurrentTimes, 0);
  EXPECT_FALSE(state_.PlayAll);
  EXPECT_EQ(counters_.total, "7");
  EXPECT_EQ(counters_.current, "0");
}

TEST_F(EditorWindowTest, CancelKeepsEveryChangeForTheNextShowing) {
  const int first = ShowModalAndRun([&] {
    Form().AddKeystroke("a", "65");
    Form().AddKeystroke("b", "66");
    Form().sg.MoveTo(1, 5);
    wt::PressKey(VK_RETURN);
    wt::TypeText("40");
    Form().SetRepeatTimesText("3");
    Form().BtnExit.Click();
  });
  EXPECT_EQ(first, ui::mrCancel);
  EXPECT_TRUE(state_.KeyInfos.empty());
  int colCount = 0;
  std::string pause;
  std::string repeat;
  // The close box counts as Cancel too.
  const int second = ShowModalAndRun([&] {
    colCount = Grid().ColCount();
    pause = Grid().Cell(1, 5);
    repeat = Form().RepeatTimesText();
    PostMessageA(Form().Handle(), WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(second, ui::mrCancel);
  EXPECT_EQ(colCount, 4);
  EXPECT_EQ(pause, "40");
  EXPECT_EQ(repeat, "3");
}

// The hold field gives every step added after it its hold; the box is the group's and follows
// it both ways.
TEST_F(EditorWindowTest, NewKeysTakeTheHoldFieldAndTheScanCodeBoxIsTheGroups) {
  ShowFocused();
  Form().LabeledEditHold.SetText("40");
  Form().AddKeystroke("a", "65");
  Form().LabeledEditHold.SetText("");
  Form().AddKeystroke("b", "66");
  EXPECT_EQ(Grid().Cell(1, kHoldRow), "40");
  EXPECT_EQ(Grid().Cell(2, kHoldRow), "");
  EXPECT_FALSE(Form().CheckScanCodes.Checked());
  Form().CheckScanCodes.Click();
  EXPECT_TRUE(Grid().Document().SendScanCodes());
  Form().CheckScanCodes.Click();
  EXPECT_FALSE(Grid().Document().SendScanCodes());
}

TEST_F(EditorWindowTest, Screenshot) {
  AddSampleSteps();
  Form().SetRepeatTimesText("10");
  Grid().SetCell(1, kHoldRow, "50");
  Form().LabeledEditHold.SetText("50");
  Grid().Document().SetSendScanCodes(true);
  Form().CheckScanCodes.SetChecked(true);
  ShowFocused();
  Form().sg.MoveTo(3, 1);
  EXPECT_TRUE(wt::ShootForm(Form(), ARTEFACT_DIR "/editor_window.bmp", 8));
}

TEST_F(EditorWindowTest, ScreenshotWithALargerFont) {
  AddSampleSteps();
  Form().SetRepeatTimesText("10");
  ShowFocused();
  FontDialogDriver driver(L"Tahoma", L"20", IDOK);
  Form().SBtnFont.Click();
  driver.Join();
  ASSERT_TRUE(driver.picked);
  // Enough steps to scroll: the view follows the current cell to the end.
  for (const char* name : {"Page_Down", "Tab", "Enter", "Left_Win", "b", "c"})
    Form().AddKeystroke(name, "1");
  Form().sg.MoveTo(Grid().ColCount() - 2, 1);
  EXPECT_TRUE(wt::ShootForm(Form(), ARTEFACT_DIR "/editor_window_big_font.bmp", 8));
}

}  // namespace

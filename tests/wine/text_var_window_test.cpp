// The Set Text and Set Variable dialogs, shown by the editor's Text and Variable commands as
// the program makes them: their layout, the steps they add to the grid, the refusals of
// Set Variable's Ok (a beep, the focus on the field, the dialog open), Cancel and the close
// box, Enter and Esc, and screenshots for the artefacts.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "editor/editor_window.h"
#include "editor/text_window.h"
#include "editor/var_text.h"
#include "editor/var_window.h"
#include "form_driver.h"
#include "editor_windows.h"
#include "group/group_layout.h"
#include "message_box_reader.h"
#include "playback/run_state.h"
#include "program_windows.h"
#include "wine_support.h"

namespace {

bool SameRect(const RECT& a, const RECT& b) {
  return EqualRect(&a, &b) != FALSE;
}

std::string RectText(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
         std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

// A left click at the middle of a window, through the system's input queue.
void ClickWindow(HWND hwnd) {
  EXPECT_TRUE(wt::WaitOnScreen(GetAncestor(hwnd, GA_ROOT)));
  RECT rect;
  GetWindowRect(hwnd, &rect);
  const POINT middle = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  SetCursorPos(middle.x, middle.y);
  wt::MouseAt(middle, MOUSEEVENTF_LEFTDOWN);
  wt::MouseAt(middle, MOUSEEVENTF_LEFTUP);
}

bool SelectedWhole(const ui::Edit& edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(edit.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  return start == 0 && end == edit.Text().size();
}

void PutOnClipboard(const std::string& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
}

class TextVarWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(wt::ShowInFront(*fmKey_)); }

  // Runs command (the editor's Text or Variable, or a dialog asked directly) with steps run
  // inside the dialog's modal loop once it is shown and active; whatever the steps leave open
  // is closed by its title bar's close box.
  void Run(const std::function<void()>& command, ui::Form& dialog,
           const std::function<void()>& steps) {
    constexpr UINT kSteps = WM_APP + 0x3B2;
    wt::TestApplication().SetMessageHook([&](MSG& message, bool& handled) {
      if (message.message != kSteps) return;
      handled = true;
      EXPECT_TRUE(wt::WaitInApp([&] { return GetForegroundWindow() == dialog.Handle(); }))
          << wt::ClassName(GetForegroundWindow()) << " active " << wt::ClassName(GetActiveWindow())
          << " visible " << IsWindowVisible(dialog.Handle()) << " focus "
          << wt::ClassName(GetFocus());
      EXPECT_TRUE(wt::WaitOnScreen(dialog.Handle()));
      steps();
      if (dialog.ModalResult() == ui::mrNone) PostMessageA(dialog.Handle(), WM_CLOSE, 0, 0);
    });
    PostMessageA(nullptr, kSteps, 0, 0);
    command();
    wt::TestApplication().SetMessageHook(nullptr);
    // The editor is active again once the dialog has gone.
    EXPECT_TRUE(wt::WaitInApp([&] { return GetForegroundWindow() == fmKey_->Handle(); }))
        << wt::ClassName(GetForegroundWindow());
  }
  void RunVar(const std::function<void()>& steps) {
    Run([this] { fmKey_->SBtnVarClick(); }, *fmVar_, steps);
  }
  void RunText(const std::function<void()>& steps) {
    Run([this] { fmKey_->SBtnTextClick(); }, *fmText_, steps);
  }

  const KeystrokeGrid& Grid() { return fmKey_->Grid(); }

  RunState state_;
  wt::EditorWindows windows_{state_};
  TFmKey* fmKey_ = &windows_.FmKey;
  TFmText* fmText_ = &windows_.FmText;
  TFmVar* fmVar_ = &windows_.FmVar;
  int& beeps_ = windows_.Desktop.beeps;
};

TEST_F(TextVarWindowTest, BothDialogsAreCentredFixedDialogsLaidOutAsDesigned) {
  struct Placed {
    const ui::Control& control;
    RECT bounds;
  };
  RunVar([&] {
    const Placed placed[] = {
        {fmVar_->Bevel1, {0, 0, 266, 169}},        {fmVar_->LabeledEditStart, {16, 28, 249, 49}},
        {fmVar_->Panel1, {16, 64, 249, 148}},      {fmVar_->RadioButtonInc, {16, 18, 88, 35}},
        {fmVar_->EditInc, {88, 15, 206, 36}},      {fmVar_->RadioButtonDec, {16, 50, 88, 67}},
        {fmVar_->EditDec, {88, 47, 206, 68}},      {fmVar_->BtnOk, {0, 184, 88, 209}},
        {fmVar_->BtnCancel, {104, 184, 192, 209}},
    };
    for (const Placed& p : placed)
      EXPECT_TRUE(SameRect(p.control.BoundsRect(), p.bounds)) << RectText(p.bounds);
    EXPECT_EQ(fmVar_->LabeledEditStart.EditLabel.Caption(),
              "Start Value (-2147483647 to 2147483647):");
    EXPECT_EQ(fmVar_->LabeledEditStart.EditLabel.Left(), 16);
    EXPECT_EQ(fmVar_->LabeledEditStart.EditLabel.BoundsRect().bottom, 25);
    EXPECT_EQ(fmVar_->RadioButtonInc.Caption(), "Increase");
    EXPECT_EQ(fmVar_->RadioButtonDec.Caption(), "Decrease");
    // The tab order: start, Ok, Cancel, then the panel's radio buttons and steps.
    const HWND order[] = {fmVar_->BtnOk.Handle(), fmVar_->BtnCancel.Handle(),
                          fmVar_->RadioButtonInc.Handle(), fmVar_->EditInc.Handle()};
    for (HWND next : order) {
      wt::PressKey(VK_TAB);
      EXPECT_EQ(GetFocus(), next) << wt::ClassName(GetFocus());
    }
  });
  RunText([&] {
    EXPECT_TRUE(SameRect(fmText_->Panel1.BoundsRect(), {0, 0, 540, 312}));
    EXPECT_TRUE(SameRect(fmText_->MemoText.BoundsRect(), {12, 12, 528, 299}));
    EXPECT_TRUE(SameRect(fmText_->BtnOk.BoundsRect(), {0, 328, 89, 353}));
    EXPECT_TRUE(SameRect(fmText_->BtnCancel.BoundsRect(), {104, 328, 193, 353}));
    EXPECT_TRUE(SameRect(fmText_->RadioButtonPaste.BoundsRect(), {392, 332, 456, 349}));
    EXPECT_TRUE(SameRect(fmText_->RadioButtonType.BoundsRect(), {464, 332, 528, 349}));
    EXPECT_EQ(fmText_->RadioButtonPaste.Caption(), "Paste");
    EXPECT_EQ(fmText_->RadioButtonType.Caption(), "Type");
    EXPECT_TRUE(fmText_->RadioButtonPaste.Checked());
    EXPECT_FALSE(fmText_->RadioButtonType.Checked());
    const LONG style = GetWindowLongA(fmText_->MemoText.Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_VSCROLL);
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_FALSE(style & (ES_AUTOHSCROLL | WS_HSCROLL));  // lines wrap
  });
  const struct {
    ui::Form& dialog;
    const char* caption;
    SIZE client;
  } dialogs[] = {{*fmVar_, "Set Variable", {266, 218}}, {*fmText_, "Set Text", {540, 361}}};
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.caption);
    EXPECT_EQ(wt::WindowText(d.dialog.Handle()), d.caption);
    EXPECT_EQ(d.dialog.ClientWidth(), d.client.cx);
    EXPECT_EQ(d.dialog.ClientHeight(), d.client.cy);
    EXPECT_EQ(d.dialog.BorderWidth(), 6);
    EXPECT_TRUE(GetWindowLongA(d.dialog.Handle(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    EXPECT_FALSE(GetWindowLongA(d.dialog.Handle(), GWL_STYLE) & WS_THICKFRAME);
    EXPECT_EQ(d.dialog.Left(), (GetSystemMetrics(SM_CXSCREEN) - d.dialog.Width()) / 2);
    EXPECT_EQ(d.dialog.Top(), (GetSystemMetrics(SM_CYSCREEN) - d.dialog.Height()) / 2);
  }
}

TEST_F(TextVarWindowTest, TheInitialStateAddsAVariableOneByOne) {
  RunVar([&] {
    EXPECT_TRUE(fmVar_->LabeledEditStart.Focused());
    EXPECT_TRUE(fmVar_->RadioButtonInc.Checked());
    EXPECT_FALSE(fmVar_->RadioButtonDec.Checked());
    EXPECT_TRUE(fmVar_->EditInc.Enabled());
    EXPECT_FALSE(fmVar_->EditDec.Enabled());
    EXPECT_EQ(fmVar_->EditDec.BackColor(), fmVar_->Panel1.BackColor());
    fmVar_->BtnOk.Click();
  });
  ASSERT_EQ(Grid().ColCount(), 3);
  EXPECT_EQ(Grid().Cell(1, KeystrokeGrid::kKeyNameRow), "[Variable]");
  EXPECT_EQ(Grid().Cell(1, KeystrokeGrid::kKeyValueRow), "1(1)");
  EXPECT_EQ(beeps_, 0);
}

TEST_F(TextVarWindowTest, ADecreaseEntryIsAddedAndKeptForTheNextOpening) {
  RunVar([&] {
    // The start text is selected: typing replaces it.
    EXPECT_TRUE(SelectedWhole(fmVar_->LabeledEditStart));
    wt::TypeText("-5");
    ClickWindow(fmVar_->RadioButtonDec.Handle());
    ASSERT_TRUE(wt::WaitInApp([&] { return fmVar_->RadioButtonDec.Checked(); }));
    EXPECT_FALSE(fmVar_->RadioButtonInc.Checked());
    EXPECT_TRUE(fmVar_->EditDec.Enabled());
    EXPECT_FALSE(fmVar_->EditInc.Enabled());
    EXPECT_EQ(fmVar_->EditInc.BackColor(), fmVar_->Panel1.BackColor());
    wt::Retype(fmVar_->EditDec, "2");
    fmVar_->BtnOk.Click();
  });
  EXPECT_EQ(Grid().Cell(1, KeystrokeGrid::kKeyValueRow), "-5(-2)");
  EXPECT_EQ(fmVar_->VarText(), "-5(-2)");

  RunVar([&] {
    EXPECT_TRUE(fmVar_->LabeledEditStart.Focused());
    EXPECT_TRUE(SelectedWhole(fmVar_->LabeledEditStart));
    EXPECT_EQ(fmVar_->LabeledEditStart.Text(), "-5");
    EXPECT_TRUE(fmVar_->RadioButtonDec.Checked());
    EXPECT_TRUE(fmVar_->EditDec.Enabled());
    EXPECT_FALSE(fmVar_->EditInc.Enabled());
    // Back to Increase by the keyboard: the focus reaching the radio button chooses it.
    fmVar_->RadioButtonInc.Focus();
    EXPECT_TRUE(fmVar_->RadioButtonInc.Checked());
    EXPECT_TRUE(fmVar_->EditInc.Enabled());
    EXPECT_FALSE(fmVar_->EditDec.Enabled());
    fmVar_->BtnCancel.Click();
  });
  EXPECT_EQ(Grid().ColCount(), 3);
}

TEST_F(TextVarWindowTest, ARefusedValueBeepsMovesTheFocusAndKeepsTheDialogOpen) {
  struct Case {
    const char* start;
    bool decrease;
    const char* step;  // typed into the chosen direction's field
    VarField refused;
  };
  const Case cases[] = {
      {"2147483648", false, "1", VarField::kStart},
      {"-2147483648", false, "1", VarField::kStart},
      {"", false, "1", VarField::kStart},
      {"-", false, "1", VarField::kStart},
      {"5-", false, "1", VarField::kStart},
      {"1", false, "", VarField::kInc},
      {"1", true, "", VarField::kDec},
  };
  const auto field = [&](VarField which) -> ui::Edit& {
    if (which == VarField::kInc) return fmVar_->EditInc;
    if (which == VarField::kDec) return fmVar_->EditDec;
    return fmVar_->LabeledEditStart;
  };
  RunVar([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string("start '") + c.start + "' step '" + c.step + "'");
      ui::RadioButton& direction = c.decrease ? fmVar_->RadioButtonDec : fmVar_->RadioButtonInc;
      direction.Focus();
      wt::Retype(c.decrease ? fmVar_->EditDec : fmVar_->EditInc, c.step);
      wt::Retype(fmVar_->LabeledEditStart, c.start);
      SetFocus(fmVar_->BtnOk.Handle());
      const int before = beeps_;
      fmVar_->BtnOk.Click();
      wt::PumpApp();
      EXPECT_EQ(beeps_, before + 1);
      EXPECT_TRUE(field(c.refused).Focused()) << wt::ClassName(GetFocus());
      EXPECT_EQ(fmVar_->ModalResult(), ui::mrNone);
      EXPECT_TRUE(IsWindowVisible(fmVar_->Handle()));
    }
    // The filters: letters and signs stay out of the step, the start takes "-" anywhere.
    fmVar_->RadioButtonInc.Focus();
    wt::Retype(fmVar_->EditInc, "a-1+2 ");
    EXPECT_EQ(fmVar_->EditInc.Text(), "12");
    wt::Retype(fmVar_->LabeledEditStart, "1-x2");
    EXPECT_EQ(fmVar_->LabeledEditStart.Text(), "1-2");
    fmVar_->BtnCancel.Click();
  });
  EXPECT_EQ(Grid().ColCount(), 2);
  EXPECT_EQ(fmVar_->VarText(), "");
}

TEST_F(TextVarWindowTest, CancelAndTheCloseBoxAddNothing) {
  RunVar([&] { fmVar_->BtnOk.Click(); });
  ASSERT_EQ(fmVar_->VarText(), "1(1)");
  for (const bool byCloseBox : {false, true}) {
    SCOPED_TRACE(byCloseBox ? "close box" : "Cancel");
    const auto close = [byCloseBox](ui::Form& dialog, ui::Button& cancel) {
      if (byCloseBox)
        PostMessageA(dialog.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
      else
        cancel.Click();
      EXPECT_TRUE(wt::WaitInApp([&] { return dialog.ModalResult() == ui::mrCancel; }));
    };
    RunVar([&] {
      wt::TypeText("42");
      close(*fmVar_, fmVar_->BtnCancel);
    });
    RunText([&] {
      wt::TypeText("abc");
      close(*fmText_, fmText_->BtnCancel);
    });
  }
  EXPECT_EQ(Grid().ColCount(), 3);
  EXPECT_EQ(fmVar_->VarText(), "1(1)");
}

TEST_F(TextVarWindowTest, EnterAndEscCloseNeitherDialog) {
  RunVar([&] {
    for (HWND focus : {fmVar_->LabeledEditStart.Handle(), fmVar_->EditInc.Handle(),
                       fmVar_->BtnOk.Handle(), fmVar_->BtnCancel.Handle()}) {
      SetFocus(focus);
      wt::PressKey(VK_RETURN);
      wt::PressKey(VK_ESCAPE);
    }
    EXPECT_EQ(fmVar_->ModalResult(), ui::mrNone);
  });
  RunText([&] {
    wt::TypeText("ab");
    // Away to the buttons and back: the Tab asks the memo for its dialog code with the key's
    // message, after which an edit behaves as in a dialog box, and its Esc closes its parent.
    wt::PressKey(VK_TAB);
    wt::PressKey(VK_TAB, wt::kShift);
    EXPECT_TRUE(fmText_->MemoText.Focused());
    wt::PressKey(VK_RETURN);
    wt::PressKey(VK_ESCAPE);
    wt::PumpApp();
    SetFocus(fmText_->BtnOk.Handle());
    wt::PressKey(VK_RETURN);
    wt::PressKey(VK_ESCAPE);
    EXPECT_EQ(fmText_->ModalResult(), ui::mrNone);
    ASSERT_TRUE(IsWindow(fmText_->Panel1.Handle()));
    ASSERT_TRUE(IsWindow(fmText_->MemoText.Handle()));
    // Enter starts no new line in the memo.
    EXPECT_EQ(fmText_->MemoText.Text(), "ab");
    fmText_->BtnOk.Click();
  });
  ASSERT_EQ(Grid().ColCount(), 3);
  EXPECT_EQ(Grid().Cell(1, KeystrokeGrid::kKeyValueRow), "ab");
}

TEST_F(TextVarWindowTest, SetTextAddsTheMemoAsItIsInTheGridsFont) {
  FontInfo gridFont;
  gridFont.name = "Tahoma";
  gridFont.height = -16;
  fmKey_->Grid().SetFont(gridFont);
  fmKey_->sg.ModelChanged();
  fmText_->MemoText.SetText("left from before");
  RunText([&] {
    EXPECT_EQ(fmText_->MemoText.Text(), "");
    EXPECT_TRUE(fmText_->MemoText.Focused());
    EXPECT_EQ(fmText_->MemoText.Font(), fmKey_->sg.Font());
    EXPECT_EQ(fmText_->BtnOk.Font().height, -13);
    EXPECT_EQ(fmText_->BtnOk.Font().name, "MS Sans Serif");
    fmText_->BtnOk.Click();
  });
  ASSERT_EQ(Grid().ColCount(), 3);
  EXPECT_EQ(Grid().Cell(1, KeystrokeGrid::kKeyNameRow), "[Text]");
  EXPECT_EQ(Grid().Cell(1, KeystrokeGrid::kKeyValueRow), "");

  const std::string threeLines = "first line\r\nsecond line\r\nthird line";
  PutOnClipboard(threeLines);
  RunText([&] {
    wt::PressKey('V', wt::kCtrl);
    EXPECT_EQ(fmText_->MemoText.Text(), threeLines);
    fmText_->BtnOk.Click();
  });
  EXPECT_EQ(Grid().Cell(2, KeystrokeGrid::kKeyValueRow), threeLines);
  EXPECT_EQ(Grid().Cell(2, KeystrokeGrid::kTypeTextRow), "");

  // Type, chosen in the dialog's own font whatever the grid's, goes with the step into its
  // type-text cell; the next text starts pasted again.
  RunText([&] {
    EXPECT_EQ(fmText_->RadioButtonType.Font().height, -11);
    EXPECT_EQ(fmText_->RadioButtonType.Font().name, "MS Sans Serif");
    EXPECT_TRUE(fmText_->RadioButtonPaste.Checked());
    wt::TypeText("typed");
    ClickWindow(fmText_->RadioButtonType.Handle());
    ASSERT_TRUE(wt::WaitInApp([&] { return fmText_->RadioButtonType.Checked(); }));
    EXPECT_FALSE(fmText_->RadioButtonPaste.Checked());
    fmText_->BtnOk.Click();
  });
  EXPECT_EQ(Grid().Cell(3, KeystrokeGrid::kKeyValueRow), "typed");
  EXPECT_EQ(Grid().Cell(3, KeystrokeGrid::kTypeTextRow), "1");
  RunText([&] {
    EXPECT_TRUE(fmText_->RadioButtonPaste.Checked());
    fmText_->BtnOk.Click();
  });
  EXPECT_EQ(Grid().Cell(4, KeystrokeGrid::kTypeTextRow), "");
}

// Asked with a text and a mode, Set Text opens with the text in the memo, in the font it was
// given, and the mode chosen, and answers the memo's text and the mode chosen on Ok; Cancel and
// the close box answer nothing. The grid is not its concern.
TEST_F(TextVarWindowTest, SetTextAnswersItsMemoOnOkAndNothingOnCancel) {
  FontInfo font;
  font.name = "Tahoma";
  font.height = -16;
  std::optional<TextChoice> answer;
  const auto ask = [&](const std::function<void()>& steps, TextMode mode = TextMode::kPaste) {
    answer = TextChoice{"not asked"};
    Run([&] { answer = fmText_->Ask(font, "Dear customer,", mode); }, *fmText_, steps);
  };
  ask([&] {
    EXPECT_EQ(fmText_->MemoText.Text(), "Dear customer,");
    EXPECT_TRUE(fmText_->MemoText.Focused());
    EXPECT_EQ(fmText_->MemoText.Font(), font);
    SendMessageA(fmText_->MemoText.Handle(), EM_SETSEL, 14, 14);
    wt::TypeText(" hello");
    fmText_->BtnOk.Click();
  });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->text, "Dear customer, hello");
  EXPECT_EQ(answer->mode, TextMode::kPaste);
  ask(
      [&] {
        EXPECT_TRUE(fmText_->RadioButtonType.Checked());
        EXPECT_FALSE(fmText_->RadioButtonPaste.Checked());
        fmText_->BtnOk.Click();
      },
      TextMode::kType);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->mode, TextMode::kType);
  ask([&] {
    fmText_->RadioButtonType.Focus();
    fmText_->RadioButtonPaste.Focus();
    EXPECT_FALSE(fmText_->RadioButtonType.Checked());
    fmText_->BtnOk.Click();
  });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->mode, TextMode::kPaste);
  ask([&] {
    wt::TypeText("more");
    fmText_->BtnCancel.Click();
  });
  EXPECT_EQ(answer, std::nullopt);
  ask([&] {
    PostMessageA(fmText_->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(wt::WaitInApp([&] { return fmText_->ModalResult() == ui::mrCancel; }));
  });
  EXPECT_EQ(answer, std::nullopt);
  EXPECT_EQ(Grid().ColCount(), 2);
}

// The memo holds what a cell holds, far more than the EDIT control's own limit: a long paste
// comes whole into the step.
TEST_F(TextVarWindowTest, SetTextTakesALongPasteWhole) {
  std::string longText;
  for (int line = 0; longText.size() < 100000; ++line)
    longText += "line " + std::to_string(line) + " of a long text\r\n";
  PutOnClipboard(longText);
  RunText([&] {
    EXPECT_EQ(SendMessageA(fmText_->MemoText.Handle(), EM_GETLIMITTEXT, 0, 0), kMaxCellLength);
    wt::PressKey('V', wt::kCtrl);
    EXPECT_EQ(fmText_->MemoText.Text().size(), longText.size());
    fmText_->BtnOk.Click();
  });
  ASSERT_EQ(Grid().ColCount(), 3);
  // Compared whole without printing a hundred thousand characters when they differ.
  EXPECT_EQ(Grid().Cell(1, KeystrokeGrid::kKeyValueRow).size(), longText.size());
  EXPECT_TRUE(Grid().Cell(1, KeystrokeGrid::kKeyValueRow) == longText);
}

// A paste that would take the memo past its limit is refused whole with the application's
// error box, never cut to fit; one that fits, also by replacing the selection, goes in whole.
// The limit is lowered here so that a paste can pass it.
TEST_F(TextVarWindowTest, SetTextRefusesAPastePastItsLimitWithAMessage) {
  const struct {
    const char* what;
    bool selectAll;  // the paste replaces the memo's "abc", else it goes after it
    size_t pasted;
    bool refused;
  } cases[] = {
      {"up to the limit", false, 7, false},
      {"one past the limit", false, 8, true},
      {"over the selection, up to the limit", true, 10, false},
      {"over the selection, past the limit", true, 11, true},
  };
  RunText([&] {
    fmText_->MemoText.SetMaxLength(10);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      fmText_->MemoText.SetText("abc");
      fmText_->MemoText.Focus();
      SendMessageA(fmText_->MemoText.Handle(), EM_SETSEL, c.selectAll ? 0 : 3, 3);
      const std::string pasted(c.pasted, 'p');
      PutOnClipboard(pasted);
      // A box that should not come is closed too, so that a wrong one cannot hang the test.
      wt::MessageBoxReader reader(fmText_->Handle(),
                                  std::chrono::milliseconds(c.refused ? 5000 : 500));
      wt::PressKey('V', wt::kCtrl);
      ASSERT_TRUE(wt::WaitInApp([&] { return reader.Finished(); }));
      if (c.refused) {
        EXPECT_EQ(reader.Box().caption, wt::TestApplication().Title());
        EXPECT_EQ(reader.Box().text, "This text is too long.");
        EXPECT_EQ(reader.Icon(), LoadIconA(nullptr, IDI_ERROR));
        EXPECT_TRUE(reader.WatchedWasVisible());
        EXPECT_EQ(fmText_->MemoText.Text(), "abc");
      } else {
        EXPECT_EQ(reader.Box().hwnd, nullptr) << reader.Box().text;
        EXPECT_EQ(fmText_->MemoText.Text(), c.selectAll ? pasted : "abc" + pasted);
      }
    }
    fmText_->BtnCancel.Click();
  });
}

TEST_F(TextVarWindowTest, Screenshots) {
  RunVar([&] {
    EXPECT_TRUE(wt::ShootForm(*fmVar_, ARTEFACT_DIR "/var_window.bmp"));
    fmVar_->BtnCancel.Click();
  });
  RunText([&] {
    fmText_->MemoText.SetText("Dear customer,\r\nthank you for your order.");
    EXPECT_TRUE(wt::ShootForm(*fmText_, ARTEFACT_DIR "/text_window.bmp"));
    fmText_->BtnCancel.Click();
  });
}

}  // namespace

// The About box as the main window's About link shows it: its layout, Enter pressing its
// default Ok, the links' hover look read from the screen, the two links reaching the shell
// maximised, the main window top-most again afterwards, and a screenshot.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/about_settings.h"
#include "app/about_window.h"
#include "app/main_window.h"
#include "form_driver.h"
#include "playback/run_state.h"
#include "program_windows.h"
#include "wine_support.h"

namespace {

POINT ScreenCentre(const ui::Control& control) {
  POINT centre = {control.Left() + control.Width() / 2, control.Top() + control.Height() / 2};
  ClientToScreen(control.Parent()->Handle(), &centre);
  return centre;
}

void LeftClick(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  wt::MouseAt(screen, MOUSEEVENTF_LEFTDOWN);
  wt::MouseAt(screen, MOUSEEVENTF_LEFTUP);
}

// What a label shows on the screen: how many of its pixels have a colour, and whether one of
// its rows is that colour across most of the text's width (the underline).
struct LabelPixels {
  int count = 0;
  bool underlined = false;
};

LabelPixels ReadLabel(const ui::Control& label, COLORREF color) {
  RECT rect = label.BoundsRect();
  MapWindowPoints(label.Parent()->Handle(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
  LabelPixels pixels;
  HDC screen = GetDC(nullptr);
  for (int y = rect.top; y < rect.bottom; ++y) {
    int inRow = 0;
    for (int x = rect.left; x < rect.right; ++x) inRow += GetPixel(screen, x, y) == color;
    pixels.count += inRow;
    if (inRow * 10 >= (rect.right - rect.left) * 8) pixels.underlined = true;
  }
  ReleaseDC(nullptr, screen);
  return pixels;
}

class AboutWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wt::WaitInApp([&] { return GetForegroundWindow() == fmMain_->Handle(); }));
  }

  // The About link's command, with steps run inside the box's modal loop once it is active;
  // whatever the steps leave open is closed by the title bar's close box.
  void ShowAbout(const std::function<void()>& steps) {
    constexpr UINT kSteps = WM_APP + 0x3C3;
    wt::TestApplication().SetMessageHook([&](MSG& message, bool& handled) {
      if (message.message != kSteps) return;
      handled = true;
      EXPECT_TRUE(wt::WaitInApp([&] { return GetForegroundWindow() == fmAbout_->Handle(); }));
      // The links react to the mouse only once the box is on the screen under it.
      EXPECT_TRUE(wt::WaitOnScreen(fmAbout_->Handle()));
      steps();
      if (fmAbout_->ModalResult() == ui::mrNone) PostMessageA(fmAbout_->Handle(), WM_CLOSE, 0, 0);
    });
    PostMessageA(nullptr, kSteps, 0, 0);
    windows_.Flows.ShowAbout();
    wt::TestApplication().SetMessageHook(nullptr);
  }

  RunState state_;
  wt::ProgramWindows windows_{state_};
  TFmMain* fmMain_ = &windows_.FmMain;
  TFmAbout* fmAbout_ = &windows_.FmAbout;
  std::vector<std::pair<std::string, int>>& opened_ = windows_.Desktop.opened;
};

TEST_F(AboutWindowTest, IsACentredDialogLaidOutAsDesigned) {
  ShowAbout([&] {
    EXPECT_EQ(wt::WindowText(fmAbout_->Handle()), "About");
    EXPECT_EQ(fmAbout_->ClientWidth(), 266);
    EXPECT_EQ(fmAbout_->ClientHeight(), 178);
    EXPECT_EQ(fmAbout_->BorderWidth(), 6);
    EXPECT_EQ(fmAbout_->Left(), (GetSystemMetrics(SM_CXSCREEN) - fmAbout_->Width()) / 2);
    EXPECT_EQ(fmAbout_->Top(), (GetSystemMetrics(SM_CYSCREEN) - fmAbout_->Height()) / 2);
    const struct {
      const ui::Label& label;
      POINT at;
      const char* caption;
    } labels[] = {{fmAbout_->Label1, {76, 20}, "Strokewright V2.0"},
                  {fmAbout_->Label4, {76, 56}, TFmAbout::kNotice},
                  {fmAbout_->Label2, {76, 80}, "HomePage:"},
                  {fmAbout_->LabelHomePage, {138, 80}, HomePageUrl},
                  {fmAbout_->Label3, {76, 104}, "E-mail:"},
                  {fmAbout_->LabelEmail, {138, 104}, SupportEmail}};
    for (const auto& l : labels) {
      SCOPED_TRACE(l.caption);
      EXPECT_EQ(l.label.Left(), l.at.x);
      EXPECT_EQ(l.label.Top(), l.at.y);
      EXPECT_EQ(l.label.Caption(), l.caption);
      // Every text fits inside the panel's bevels.
      EXPECT_LE(l.label.BoundsRect().right, fmAbout_->Panel1.Width() - 2);
    }
    EXPECT_EQ(fmAbout_->Label1.Font().height, -16);
    EXPECT_EQ(fmAbout_->Label1.Font().style, FontInfo::kBold | FontInfo::kItalic);
    EXPECT_EQ(fmAbout_->Panel1.Height(), 141);
    const RECT ok = fmAbout_->BtnOk.BoundsRect();
    const RECT expected = {92, 150, 172, 175};
    EXPECT_TRUE(EqualRect(&ok, &expected));
    EXPECT_EQ(fmAbout_->BtnOk.Caption(), "Ok");
  });
}

TEST_F(AboutWindowTest, EnterClosesItThroughOkAndTheMainWindowIsTopMostAfterwards) {
  int okClicks = 0;
  fmAbout_->BtnOk.OnClick = [&] {
    ++okClicks;
    fmAbout_->BtnOkClick();
  };
  ShowAbout([&] { wt::PressKey(VK_RETURN); });
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(fmAbout_->ModalResult(), ui::mrOk);
  EXPECT_FALSE(IsWindowVisible(fmAbout_->Handle()));
  EXPECT_TRUE(GetWindowLongA(fmMain_->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(fmMain_->StayOnTop());
}

TEST_F(AboutWindowTest, ALinkUnderTheMouseIsYellowAndUprightAndBlueAndItalicAfter) {
  const COLORREF yellow = RGB(255, 255, 0);
  const COLORREF blue = RGB(0, 0, 255);
  ShowAbout([&] {
    for (ui::Label* link : {&fmAbout_->LabelHomePage, &fmAbout_->LabelEmail}) {
      SCOPED_TRACE(link->Caption());
      const POINT over = ScreenCentre(*link);
      SetCursorPos(over.x, over.y);
      ASSERT_TRUE(wt::WaitInApp([&] { return ReadLabel(*link, yellow).count > 0; }));
      LabelPixels pixels = ReadLabel(*link, yellow);
      EXPECT_TRUE(pixels.underlined);
      EXPECT_EQ(ReadLabel(*link, blue).count, 0);
      EXPECT_EQ(link->Font().style, FontInfo::kUnderline);

      SetCursorPos(5, 5);
      ASSERT_TRUE(wt::WaitInApp([&] { return ReadLabel(*link, blue).count > 0; }));
      pixels = ReadLabel(*link, blue);
      EXPECT_TRUE(pixels.underlined);
      EXPECT_EQ(ReadLabel(*link, yellow).count, 0);
      EXPECT_EQ(link->Font().style, FontInfo::kItalic | FontInfo::kUnderline);
    }
  });
}

TEST_F(AboutWindowTest, TheLinksAskTheShellForAMaximisedWindow) {
  ShowAbout([&] {
    LeftClick(ScreenCentre(fmAbout_->LabelHomePage));
    ASSERT_TRUE(wt::WaitInApp([&] { return opened_.size() == 1; }));
    LeftClick(ScreenCentre(fmAbout_->LabelEmail));
    ASSERT_TRUE(wt::WaitInApp([&] { return opened_.size() == 2; }));
  });
  const std::vector<std::pair<std::string, int>> expected = {
      {HomePageUrl, SW_SHOWMAXIMIZED}, {std::string("mailto:") + SupportEmail, SW_SHOWMAXIMIZED}};
  EXPECT_EQ(opened_, expected);
}

TEST_F(AboutWindowTest, Screenshot) {
  ShowAbout([&] {
    // The box may open under the mouse, which then leaves a link.
    SetCursorPos(5, 5);
    EXPECT_TRUE(wt::WaitInApp([&] {
      return fmAbout_->LabelHomePage.Font().color == ui::kBlue &&
             fmAbout_->LabelEmail.Font().color == ui::kBlue;
    }));
    ASSERT_TRUE(wt::ShootForm(*fmAbout_, ARTEFACT_DIR "/about_window.bmp"));
    // The picture's clear colour is left out: the panel shows through at its corner.
    POINT corner = {16, 16 + 47};
    ClientToScreen(fmAbout_->Panel1.Handle(), &corner);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetPixel(screen, corner.x, corner.y), RGB(203, 201, 184));
    ReleaseDC(nullptr, screen);
    fmAbout_->BtnOk.Click();
  });
}

}  // namespace

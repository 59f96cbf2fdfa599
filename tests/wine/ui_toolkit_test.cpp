// The toolkit's own rules that no single window shows: modal showing and its modal result,
// the application-wide message hook shared by every loop, a form's window made when it is
// first needed, a label's size as its text and font change, and the error box's text.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/application.h"
#include "base/user_error.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "wine_support.h"

namespace {

ui::Application& App() {
  static ui::Application* application = new ui::Application;
  return *application;
}

constexpr UINT kProbe = WM_APP + 7;

class ModalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main_ = &App().CreateForm<ui::Form>("TestMain");
    main_->SetBorderStyle(ui::BorderStyle::kNone);
    main_->SetClientSize(120, 80);
    main_->SetStayOnTop(true);
    main_->Show();
    dialog_ = &App().CreateForm<ui::Form>("TestDialog");
    dialog_->SetBorderStyle(ui::BorderStyle::kDialog);
    dialog_->SetCaption("Dialog");
    dialog_->SetClientSize(200, 100);
  }
  void TearDown() override {
    App().SetMessageHook(nullptr);
    App().DestroyForms();
  }

  // Runs check inside the dialog's modal loop, then ends the loop with result (or, with
  // mrNone, by closing the dialog the way its title bar's close box does).
  int ShowModalAndRun(const std::function<void()>& check, int result) {
    App().SetMessageHook([&](MSG& message, bool& handled) {
      if (message.message != kProbe) return;
      handled = true;
      check();
      if (result == ui::mrNone)
        PostMessageA(dialog_->Handle(), WM_CLOSE, 0, 0);
      else
        dialog_->SetModalResult(result);
    });
    PostMessageA(nullptr, kProbe, 0, 0);
    return dialog_->ShowModal();
  }

  ui::Form* main_ = nullptr;
  ui::Form* dialog_ = nullptr;
};

TEST_F(ModalTest, DisablesTheOtherWindowsUntilTheModalResultIsSet) {
  bool checked = false;
  const int result = ShowModalAndRun(
      [&] {
        checked = true;
        EXPECT_TRUE(IsWindowVisible(dialog_->Handle()));
        EXPECT_TRUE(dialog_->IsModal());
        EXPECT_FALSE(IsWindowEnabled(main_->Handle()));
        EXPECT_TRUE(IsWindowEnabled(dialog_->Handle()));
        // Over the top-most main window the dialog is top-most too, and the main window
        // stays so.
        EXPECT_TRUE(GetWindowLongA(dialog_->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_TRUE(GetWindowLongA(main_->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
      },
      ui::mrOk);
  EXPECT_TRUE(checked);
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_FALSE(IsWindowVisible(dialog_->Handle()));
  EXPECT_FALSE(dialog_->IsModal());
  EXPECT_TRUE(IsWindowEnabled(main_->Handle()));
  EXPECT_TRUE(GetWindowLongA(main_->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(ModalTest, ClosingByTheTitleBarGivesCancelAndRaisesTheEvents) {
  std::vector<std::string> events;
  dialog_->OnShow = [&] { events.push_back("show"); };
  dialog_->OnClose = [&] { events.push_back("close"); };
  const int result = ShowModalAndRun([] {}, ui::mrNone);
  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_EQ(events, (std::vector<std::string>{"show", "close"}));
  EXPECT_TRUE(IsWindowEnabled(main_->Handle()));
}

TEST_F(ModalTest, AWindowMadeModalTwiceIsRefused) {
  dialog_->Show();
  EXPECT_THROW(dialog_->ShowModal(), UserError);
}

TEST_F(ModalTest, TheHookSeesQueuedMessagesBeforeDispatchAndCanDropThem) {
  // A hook that drops WM_TIMER for one window and counts what it saw; a modal loop runs it
  // as the main loop does.
  int seen = 0;
  bool dispatched = false;
  struct Target {
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
      if (message == WM_APP)
        *reinterpret_cast<bool*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)) = true;
      return DefWindowProcA(hwnd, message, wParam, lParam);
    }
  };
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = Target::Proc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "HookTarget";
  RegisterClassA(&windowClass);
  const HWND target = CreateWindowA("HookTarget", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
  SetWindowLongPtrA(target, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&dispatched));
  App().SetMessageHook([&](MSG& message, bool& handled) {
    if (message.hwnd != target) return;
    ++seen;
    if (message.message == WM_APP && message.wParam == 1) handled = true;
    if (message.message == WM_APP + 1) {
      // Rewriting the message works as the editor's key capture does it.
      message.message = WM_NULL;
      dialog_->SetModalResult(ui::mrOk);
    }
  });
  PostMessageA(target, WM_APP, 1, 0);
  PostMessageA(target, WM_APP + 1, 0, 0);
  EXPECT_EQ(dialog_->ShowModal(), ui::mrOk);
  EXPECT_EQ(seen, 2);
  EXPECT_FALSE(dispatched);
  DestroyWindow(target);
}

// A dialog of one control of each kind that keeps something for its window, set up before
// the form has a window. The controls go before the form.
class FormWindowTest : public ::testing::Test {
 protected:
  struct Controls {
    explicit Controls(ui::Form& form) : top(form), list(top), edit(form), check(form), ok(form) {}
    ui::Panel top;
    ui::ComboBox list;
    ui::Edit edit;
    ui::CheckBox check;
    ui::Button ok;
  };

  FormWindowTest() {
    form_.SetDialogFrame("Made late", 220, 150);
    top_.SetSize(0, 40);
    top_.SetAlign(ui::Alignment::kTop);
    list_.SetItems({"Esc", "F1", "F2"});
    list_.SetItemIndex(2);
    list_.SetBounds(8, 8, 100, 0);
    edit_.SetBounds(8, 50, 100, 21);
    edit_.SetText("12");
    edit_.SetMaxLength(4);
    check_.SetBounds(8, 80, 100, 17);
    check_.SetCaption("Check");
    check_.SetChecked(true);
    ok_.SetBounds(8, 110, 80, 25);
    ok_.SetCaption("Ok");
    form_.SetDefaultButton(&ok_);
  }
  void TearDown() override {
    form_.SetDefaultButton(nullptr);
    controls_.reset();
    App().DestroyForms();
  }

  std::vector<ui::WinControl*> All() { return {&form_, &top_, &list_, &edit_, &check_, &ok_}; }

  ui::Form& form_ = App().CreateForm<ui::Form>("TestMadeLate");
  std::optional<Controls> controls_{std::in_place, form_};
  ui::Panel& top_ = controls_->top;
  ui::ComboBox& list_ = controls_->list;
  ui::Edit& edit_ = controls_->edit;
  ui::CheckBox& check_ = controls_->check;
  ui::Button& ok_ = controls_->ok;
};

RECT BoundsInParent(HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

TEST_F(FormWindowTest, IsMadeWhenFirstShownWithWhatWasSetBefore) {
  for (ui::WinControl* control : All()) EXPECT_FALSE(control->HandleAllocated());
  // The controls answer from what they keep; the aligned panel has its place already.
  EXPECT_EQ(list_.Text(), "F2");
  EXPECT_EQ(edit_.Text(), "12");
  EXPECT_TRUE(check_.Checked());
  EXPECT_EQ(top_.Width(), form_.Scale(220));
  const RECT panelBefore = top_.BoundsRect();

  form_.Show();
  for (ui::WinControl* control : All()) EXPECT_TRUE(control->HandleAllocated());
  EXPECT_TRUE(IsWindowVisible(form_.Handle()));
  EXPECT_EQ(SendMessageA(list_.Handle(), CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageA(list_.Handle(), CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(wt::WindowText(edit_.Handle()), "12");
  EXPECT_EQ(SendMessageA(edit_.Handle(), EM_GETLIMITTEXT, 0, 0), 4);
  EXPECT_EQ(SendMessageA(check_.Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(wt::WindowText(check_.Handle()), "Check");
  EXPECT_EQ(GetWindowLongA(ok_.Handle(), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(wt::WindowText(form_.Handle()), "Made late");
  RECT client;
  GetClientRect(form_.Handle(), &client);
  EXPECT_EQ(client.right, form_.Scale(220));
  EXPECT_EQ(client.bottom, form_.Scale(150));
  const RECT panelAfter = top_.BoundsRect();
  EXPECT_TRUE(EqualRect(&panelBefore, &panelAfter));
  for (ui::WinControl* control : std::vector<ui::WinControl*>{&top_, &edit_, &check_, &ok_}) {
    const RECT shown = BoundsInParent(control->Handle());
    const RECT bounds = control->BoundsRect();
    EXPECT_TRUE(EqualRect(&shown, &bounds)) << wt::WindowText(control->Handle());
  }
  // The tab order is the order the controls were made in.
  std::vector<HWND> order;
  HWND next = nullptr;
  while ((next = GetNextDlgTabItem(form_.Handle(), next, FALSE)) && order.size() < 5) {
    if (!order.empty() && next == order.front()) break;
    order.push_back(next);
  }
  EXPECT_EQ(order,
            (std::vector<HWND>{list_.Handle(), edit_.Handle(), check_.Handle(), ok_.Handle()}));
}

TEST_F(FormWindowTest, AControlAskedForItsWindowMakesTheFormsHiddenAndADestroyedFormMakesNone) {
  EXPECT_NE(edit_.Handle(), nullptr);
  for (ui::WinControl* control : All()) EXPECT_TRUE(control->HandleAllocated());
  EXPECT_FALSE(IsWindowVisible(form_.Handle()));
  EXPECT_EQ(GetParent(edit_.Handle()), form_.Handle());

  ui::Form& unshown = App().CreateForm<ui::Form>("TestNeverShown");
  ui::Edit edit(unshown);
  unshown.Destroy();
  EXPECT_EQ(edit.Handle(), nullptr);
  EXPECT_EQ(unshown.Handle(), nullptr);
}

// What DrawText makes of the text in a font like the label's, measured on the screen's DC.
SIZE ScreenTextSize(HFONT font, const std::string& text, UINT format) {
  LOGFONTA logFont = {};
  GetObjectA(font, sizeof logFont, &logFont);
  const HFONT own = CreateFontIndirectA(&logFont);
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(screen, own);
  RECT rect = {0, 0, 0, 0};
  DrawTextA(screen, text.c_str(), -1, &rect, format | DT_CALCRECT);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  DeleteObject(own);
  return {rect.right, rect.bottom};
}

// Labels keep the sizes they measured: a text seen before, in another font or with its "&"
// read otherwise, must still get its own size.
TEST(LabelSize, FollowsTheTextTheFontAndTheAcceleratorMark) {
  ui::Form& form = App().CreateForm<ui::Form>("TestLabels");
  // The controls go before the form does.
  auto panel = std::make_unique<ui::Panel>(form);
  auto owned = std::make_unique<ui::Label>(*panel);
  ui::Label& label = *owned;
  FontInfo big;
  big.name = "Arial";
  big.height = -16;
  big.style = FontInfo::kBold;
  struct Case {
    const char* caption;
    bool bigFont;
    bool accelChar;
  };
  const Case cases[] = {
      {"Total times:", false, true},
      {"Total times:", true, true},
      {"Total times:", false, true},
      {"", false, true},
      {"", true, true},
      {"&Open\tKeystroke", false, true},
      {"&Open\tKeystroke", false, false},
      {"&Open\tKeystroke", true, false},
      {"&Open\tKeystroke", false, true},
  };
  for (const Case& c : cases) {
    label.SetFont(c.bigFont ? big : FontInfo{});
    label.SetShowAccelChar(c.accelChar);
    label.SetCaption(c.caption);
    const std::string measured = *c.caption ? c.caption : " ";
    const UINT format = DT_LEFT | DT_EXPANDTABS | (c.accelChar ? 0 : DT_NOPREFIX);
    const SIZE expected = ScreenTextSize(label.FontHandle(), measured, format);
    EXPECT_EQ(label.Width(), expected.cx) << c.caption << " big " << c.bigFont;
    EXPECT_EQ(label.Height(), expected.cy) << c.caption << " big " << c.bigFont;
  }
  owned.reset();
  panel.reset();
  App().DestroyForms();
}

TEST(ErrorBoxText, AddsAFullStopWhenTheTextLacksOne) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Cannot open clipboard", "Cannot open clipboard."},
      {"Cannot open clipboard.", "Cannot open clipboard."},
      {"Stop!", "Stop!."},
      {"", "."},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::Application::ErrorBoxText(c.text), c.shown) << c.text;
}

}  // namespace

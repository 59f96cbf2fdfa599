// The toolkit's own rules that no single window shows: modal showing and its modal result,
// the application-wide message hook shared by every loop, and the error box's text.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/form.h"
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
  EXPECT_THROW(dialog_->ShowModal(), std::runtime_error);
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

// The main window in this process: its shape and styles, the drag from the bare picture, the
// hot spots, the link hover, the greyed hotkey labels, the error box of a failing handler and
// a screenshot for the artefacts.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "base/user_error.h"
#include "ui/application.h"
#include "ui/drawing.h"
#include "form_driver.h"
#include "program_windows.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;
using ui::MouseButton;

// Where the picture is bare: in the link row, left of About.
constexpr POINT kBarePoint = {100, 172};

void Click(POINT screen, MouseButton button = MouseButton::kLeft) {
  SetCursorPos(screen.x, screen.y);
  switch (button) {
    case MouseButton::kLeft:
      wt::MouseAt(screen, MOUSEEVENTF_LEFTDOWN);
      wt::MouseAt(screen, MOUSEEVENTF_LEFTUP);
      break;
    case MouseButton::kRight:
      wt::MouseAt(screen, MOUSEEVENTF_RIGHTDOWN);
      wt::MouseAt(screen, MOUSEEVENTF_RIGHTUP);
      break;
    case MouseButton::kMiddle:
      wt::MouseAt(screen, MOUSEEVENTF_MIDDLEDOWN);
      wt::MouseAt(screen, MOUSEEVENTF_MIDDLEUP);
      break;
  }
}

// Watches the main window's WM_SYSCOMMAND move requests, with the cursor position of each,
// and its move loop; swallows the requests when asked so that no move loop starts.
struct MoveWatch {
  bool swallow = true;
  std::vector<POINT> requests;
  std::atomic<bool> moving{false};

  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR data) {
    auto* watch = reinterpret_cast<MoveWatch*>(data);
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MOVE) {
      const DWORD position = GetMessagePos();
      watch->requests.push_back({GET_X_LPARAM(position), GET_Y_LPARAM(position)});
      if (watch->swallow) return 0;
    }
    if (message == WM_ENTERSIZEMOVE) watch->moving = true;
    if (message == WM_EXITSIZEMOVE) watch->moving = false;
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }

  bool Requested(POINT screen) const {
    for (const POINT& point : requests) {
      if (point.x == screen.x && point.y == screen.y) return true;
    }
    return false;
  }
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = &wt::TestApplication().CreateForm<TFmMain>(state_, ui::Application::ExeFolder());
    form_->Show();
    ASSERT_TRUE(wt::WaitOnScreen(form_->Handle()));
  }

  void TearDown() override {
    RemoveWindowSubclass(form_->Handle(), MoveWatch::Proc, 1);
    wt::TestApplication().DestroyForms();
  }

  POINT Screen(POINT client) const {
    ClientToScreen(form_->Handle(), &client);
    return client;
  }

  static POINT Centre(const ui::Control& control) {
    return {control.Left() + control.Width() / 2, control.Top() + control.Height() / 2};
  }

  void Watch(MoveWatch& watch) {
    SetWindowSubclass(form_->Handle(), MoveWatch::Proc, 1, reinterpret_cast<DWORD_PTR>(&watch));
  }

  RunState state_;
  TFmMain* form_ = nullptr;
};

TEST_F(MainWindowTest, IsABorderlessTopMostPanelOfThePictureSize) {
  const HWND hwnd = form_->Handle();
  RECT client;
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 261);
  EXPECT_EQ(client.bottom, 186);
  const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER | WS_DLGFRAME), 0);
  EXPECT_TRUE(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(wt::WindowText(hwnd), "Strokewright V2.0");
  EXPECT_EQ(wt::ClassName(hwnd), "TFmMain");
  RECT outer;
  GetWindowRect(hwnd, &outer);
  EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - 261) / 2);
  EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - 186) / 2);
  // The program's one taskbar button is the application's, titled with its title.
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), wt::TestApplication().Handle());
  EXPECT_EQ(wt::WindowText(wt::TestApplication().Handle()), "Strokewright");
}

TEST_F(MainWindowTest, ControlsLieWhereTheLayoutPutsThem) {
  struct Placement {
    const char* name;
    const ui::Control& control;
    RECT bounds;
  };
  const Placement fixed[] = {
      {"LblMin", form_->LblMin, {216, 7, 228, 20}},
      {"LblExit", form_->LblExit, {238, 7, 250, 20}},
      {"SBtnNew", form_->SBtnNew, {0, 0, 100, 25}},
      {"Bevel1", form_->Bevel1, {6, 154, 255, 162}},
  };
  for (const auto& [name, control, bounds] : fixed) {
    const RECT actual = control.BoundsRect();
    EXPECT_TRUE(EqualRect(&actual, &bounds)) << name;
  }
  const struct {
    const char* name;
    const ui::WinControl& control;
    RECT bounds;
  } windows[] = {
      {"Panel1", form_->Panel1, {0, 0, 261, 186}},
      {"PnlNew", form_->PnlNew, {10, 46, 110, 71}},
      {"PnlOpen", form_->PnlOpen, {10, 83, 110, 108}},
      {"StcTextTotal", form_->StcTextTotal, {184, 52, 248, 69}},
      {"StcTextCurnt", form_->StcTextCurnt, {184, 87, 248, 104}},
  };
  for (const auto& [name, control, bounds] : windows) {
    RECT actual;
    GetWindowRect(control.Handle(), &actual);
    MapWindowPoints(nullptr, form_->Handle(), reinterpret_cast<POINT*>(&actual), 2);
    EXPECT_TRUE(EqualRect(&actual, &bounds)) << name;
  }
  const struct {
    const char* name;
    const ui::Label& label;
    POINT place;
    const char* caption;
  } labels[] = {
      {"Label7", form_->Label7, {118, 54}, "Total times:"},
      {"Label8", form_->Label8, {118, 89}, "Current times:"},
      {"LblHotKeyAll", form_->LblHotKeyAll, {10, 124}, ""},
      {"LblHotKeyOne", form_->LblHotKeyOne, {10, 140}, ""},
      {"LblAbout", form_->LblAbout, {137, 166}, "About"},
      {"LblHelp", form_->LblHelp, {224, 166}, "Help"},
  };
  for (const auto& [name, label, place, caption] : labels) {
    EXPECT_EQ(label.Left(), place.x) << name;
    EXPECT_EQ(label.Top(), place.y) << name;
    EXPECT_EQ(label.Caption(), caption) << name;
  }
  EXPECT_EQ(form_->SBtnNew.Caption(), "New Keystroke");
  EXPECT_EQ(form_->SBtnOpen.Caption(), "Open Keystroke");
  // The tiled bevel takes two pixels on every side of a counter.
  RECT counterClient;
  GetClientRect(form_->StcTextTotal.Handle(), &counterClient);
  EXPECT_EQ(counterClient.right, 60);
  EXPECT_EQ(counterClient.bottom, 13);
}

TEST_F(MainWindowTest, StartsWithZeroCountersAndGreyedHotkeyLabels) {
  EXPECT_EQ(wt::WindowText(form_->StcTextTotal.Handle()), "0");
  EXPECT_EQ(wt::WindowText(form_->StcTextCurnt.Handle()), "0");
  EXPECT_FALSE(form_->LblHotKeyAll.Enabled());
  EXPECT_FALSE(form_->LblHotKeyOne.Enabled());
  form_->ShowTotal("12");
  form_->ShowPlayed("3");
  EXPECT_EQ(wt::WindowText(form_->StcTextTotal.Handle()), "12");
  EXPECT_EQ(wt::WindowText(form_->StcTextCurnt.Handle()), "3");
}

// The pixels of a graphic control painted on the window colour.
std::vector<COLORREF> Render(ui::GraphicControl& control) {
  const int width = control.Width();
  const int height = control.Height();
  const BITMAPINFO info = ui::TopDown32(width, height);
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all = {0, 0, width, height};
  HBRUSH background = CreateSolidBrush(ui::ToColorRef(ui::kWindowColor));
  FillRect(dc, &all, background);
  DeleteObject(background);
  control.Paint(dc);
  GdiFlush();
  std::vector<COLORREF> pixels;
  const auto* raw = static_cast<const DWORD*>(bits);
  for (int i = 0; i < width * height; ++i) {
    const DWORD bgr = raw[i];
    pixels.push_back(RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF));
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

int CountOf(const std::vector<COLORREF>& pixels, COLORREF color) {
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), color));
}

TEST_F(MainWindowTest, DisabledHotkeyLabelIsDrawnGreyedAndEnabledGreen) {
  ui::Label& label = form_->LblHotKeyAll;
  form_->ShowHotkey1Text("Press <F11> key to make all keystrokes.");
  EXPECT_GT(label.Width(), 100);
  const COLORREF green = RGB(0, 128, 0);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);

  const std::vector<COLORREF> greyed = Render(label);
  EXPECT_EQ(CountOf(greyed, green), 0);
  EXPECT_GT(CountOf(greyed, shadow), 20);
  EXPECT_GT(CountOf(greyed, highlight), 20);

  form_->ShowHotkey1Armed(true);
  const std::vector<COLORREF> armed = Render(label);
  EXPECT_GT(CountOf(armed, green), 20);
  EXPECT_EQ(CountOf(armed, shadow), 0);
}

TEST_F(MainWindowTest, OnlyALeftPressOnTheBarePictureStartsADrag) {
  form_->ShowHotkey1Text("Press <F11> key to make all keystrokes.");
  int hotSpotClicks = 0;
  form_->LblMin.OnClick = [&] { ++hotSpotClicks; };
  form_->LblExit.OnClick = [&] { ++hotSpotClicks; };
  MoveWatch watch;
  Watch(watch);
  const struct {
    const char* where;
    POINT point;
    MouseButton button;
    bool drags;
  } cases[] = {
      {"title strip", {40, 12}, MouseButton::kLeft, true},
      {"group frame", {5, 100}, MouseButton::kLeft, true},
      {"bare picture, right button", {60, 175}, MouseButton::kRight, false},
      {"bare picture, middle button", {61, 175}, MouseButton::kMiddle, false},
      {"New Keystroke", {50, 58}, MouseButton::kLeft, false},
      {"Open Keystroke", {50, 95}, MouseButton::kLeft, false},
      {"Total times counter", Centre(form_->StcTextTotal), MouseButton::kLeft, false},
      {"Total times label", {125, 58}, MouseButton::kLeft, false},
      {"greyed hotkey label", {20, 129}, MouseButton::kLeft, false},
      {"About link", Centre(form_->LblAbout), MouseButton::kLeft, false},
      {"minimise hot spot", Centre(form_->LblMin), MouseButton::kLeft, false},
      {"close hot spot", Centre(form_->LblExit), MouseButton::kLeft, false},
  };
  const POINT marker = Screen(kBarePoint);
  for (const auto& c : cases) {
    watch.requests.clear();
    const POINT target = Screen(c.point);
    Click(target, c.button);
    // A left press on the bare picture behind it: once that one has asked for a move, the
    // press under test has been handled too.
    Click(marker);
    ASSERT_TRUE(wt::WaitFor([&] { return watch.Requested(marker); })) << c.where;
    EXPECT_EQ(watch.Requested(target), c.drags) << c.where;
  }
  EXPECT_EQ(hotSpotClicks, 2);
}

// The drag goes through the X server, as a user's mouse does: under a window manager Wine
// hands the move to the manager, which follows the pointer the server knows, not input
// injected into Wine. Wine learns the new place only when the move ends, so the moves and
// the release are made on the X side, which watches the window there.
TEST_F(MainWindowTest, DraggingThePictureMovesTheWindow) {
  MoveWatch watch;
  watch.swallow = false;
  Watch(watch);
  ASSERT_TRUE(wt::WaitOnScreen(form_->Handle()));
  RECT before;
  GetWindowRect(form_->Handle(), &before);
  const POINT start = Screen(kBarePoint);
  const auto number = [](long n) { return std::to_string(n); };
  const auto at = [&](int dx, int dy) {
    return " mousemove " + number(start.x + dx) + " " + number(start.y + dy);
  };
  ASSERT_TRUE(wt::RunUnixShell("xdotool" + at(0, 0) + " mousedown 1"));
  // The move loop runs inside the press's handler on this thread; another thread waits for
  // it to start, then drags: four steps, and more small moves until the manager has the
  // window at its new place (a manager that took the pointer late missed the steps), or
  // five seconds have passed; then the button goes up.
  std::atomic<bool> dragged{false};
  std::thread hand([&] {
    for (int i = 0; i < 500 && !watch.moving; ++i) Sleep(10);
    const std::string moved = "xdotool getwindowgeometry --shell " +
                              number(wt::XWindowOf(form_->Handle())) +
                              " | grep -qx 'X=" + number(before.left + 40) + "' ";
    wt::RunUnixShell("xdotool" + at(10, 8) + at(20, 16) + at(30, 24) + at(40, 32) +
                     "; for i in $(seq 50); do " + moved + "&& break; sleep 0.1; xdotool" +
                     at(41, 32) + at(40, 32) + "; done; xdotool mouseup 1");
    for (int i = 0; i < 1000 && watch.moving; ++i) Sleep(10);
    dragged = true;
  });
  RECT after = {};
  const bool moved = wt::WaitFor([&] {
    GetWindowRect(form_->Handle(), &after);
    return dragged && after.left == before.left + 40 && after.top == before.top + 32;
  });
  hand.join();
  EXPECT_TRUE(moved) << after.left - before.left << "," << after.top - before.top;
  EXPECT_EQ(watch.requests.size(), 1u);
}

TEST_F(MainWindowTest, LinksTurnYellowUnderTheMouseAndBlueAgainAfter) {
  for (ui::Label* link : {&form_->LblAbout, &form_->LblHelp}) {
    const POINT over = Screen(Centre(*link));
    SetCursorPos(over.x, over.y);
    EXPECT_TRUE(wt::WaitFor([&] { return link->Font().color == ui::kYellow; })) << link->Caption();
    const POINT away = Screen(kBarePoint);
    SetCursorPos(away.x, away.y);
    EXPECT_TRUE(wt::WaitFor([&] { return link->Font().color == ui::kBlue; })) << link->Caption();
    EXPECT_EQ(link->Font().style, 0) << link->Caption();
  }
}

TEST_F(MainWindowTest, HotSpotsShowTheirTooltips) {
  const struct {
    const ui::Label& spot;
    const char* tip;
  } spots[] = {{form_->LblMin, "Minimize"}, {form_->LblExit, "Close"}};
  for (const auto& [spot, tip] : spots) {
    const POINT over = Screen(Centre(spot));
    SetCursorPos(over.x, over.y);
    EXPECT_TRUE(wt::WaitFor([&] {
      for (HWND tooltip : wt::TopWindows(0, TOOLTIPS_CLASSA)) {
        if (wt::WindowText(tooltip) == tip) return true;
      }
      return false;
    })) << tip;
    const POINT away = Screen(kBarePoint);
    SetCursorPos(away.x, away.y);
  }
}

TEST_F(MainWindowTest, MinimiseHidesTheWindowAndRestoreBringsItBack) {
  Click(Screen(Centre(form_->LblMin)));
  ASSERT_TRUE(wt::WaitFor([&] {
    return !IsWindowVisible(form_->Handle()) && IsIconic(wt::TestApplication().Handle());
  }));
  // What the taskbar button sends.
  SendMessageA(wt::TestApplication().Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(wt::WaitFor([&] {
    return IsWindowVisible(form_->Handle()) && !IsIconic(wt::TestApplication().Handle());
  }));
  EXPECT_TRUE(GetWindowLongA(form_->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

void CALLBACK EndLoopTimer(HWND, UINT, UINT_PTR, DWORD) {
  PostQuitMessage(99);
}

TEST_F(MainWindowTest, CloseHotSpotEndsTheMessageLoop) {
  Click(Screen(Centre(form_->LblExit)));
  // Should the close not come, the timer ends the loop with another code.
  const UINT_PTR watchdog = SetTimer(nullptr, 0, 10000, EndLoopTimer);
  EXPECT_EQ(wt::TestApplication().Run(), 0);
  KillTimer(nullptr, watchdog);
}

TEST_F(MainWindowTest, DestroyEmptiesTheStepTableAndReleasesBothHotkeys) {
  state_.KeyInfos.resize(3);
  state_.HotKeyIdAll = 1;
  state_.HotKeyIdOne = 2;
  ASSERT_TRUE(RegisterHotKey(form_->Handle(), 1, 0, VK_F11));
  ASSERT_TRUE(RegisterHotKey(form_->Handle(), 2, 0, VK_F12));
  form_->FormDestroy();
  EXPECT_TRUE(state_.KeyInfos.empty());
  // Released: another owner can take both keys now.
  EXPECT_TRUE(RegisterHotKey(nullptr, 3, 0, VK_F11));
  EXPECT_TRUE(RegisterHotKey(nullptr, 4, 0, VK_F12));
  UnregisterHotKey(nullptr, 3);
  UnregisterHotKey(nullptr, 4);

  // The application's end of the program runs the same handler.
  state_.KeyInfos.resize(3);
  wt::TestApplication().DestroyForms();
  EXPECT_TRUE(state_.KeyInfos.empty());
  form_ = &wt::TestApplication().CreateForm<TFmMain>(state_, ui::Application::ExeFolder());
}

// Message boxes of this process seen by another thread while the handler's box is open.
struct BoxWatch {
  std::atomic<bool> stop{false};
  std::atomic<int> seen{0};
  std::vector<wt::MessageBoxInfo> boxes;
  std::thread thread;

  void Start() {
    thread = std::thread([this] {
      while (!stop) {
        const wt::MessageBoxInfo box = wt::WaitForMessageBox(GetCurrentProcessId(), 50ms);
        if (!box.hwnd) continue;
        boxes.push_back(box);
        wt::CloseMessageBox(box.hwnd);
        wt::WaitFor([&] { return !IsWindow(box.hwnd); });
        ++seen;
      }
    });
  }
  void Stop() {
    stop = true;
    thread.join();
  }
};

TEST_F(MainWindowTest, HandlerErrorsShowTheErrorBoxWithAFullStop) {
  const struct {
    const char* thrown;
    const char* shown;
  } cases[] = {
      {"Cannot open clipboard", "Cannot open clipboard."},
      {"The file is not a keystroke file.", "The file is not a keystroke file."},
  };
  for (const auto& c : cases) {
    form_->LblAbout.OnClick = [&] { throw UserError(c.thrown); };
    BoxWatch watch;
    watch.Start();
    Click(Screen(Centre(form_->LblAbout)));
    const bool shown = wt::WaitFor([&] { return watch.seen > 0; });
    watch.Stop();
    ASSERT_TRUE(shown) << c.thrown;
    ASSERT_EQ(watch.boxes.size(), 1u);
    EXPECT_EQ(watch.boxes[0].text, c.shown);
    EXPECT_EQ(watch.boxes[0].caption, "Strokewright");
  }
  // The window goes on working after the error.
  form_->LblAbout.OnClick = nullptr;
  MoveWatch moves;
  Watch(moves);
  const POINT bare = Screen(kBarePoint);
  Click(bare);
  EXPECT_TRUE(wt::WaitFor([&] { return moves.Requested(bare); }));
}

TEST_F(MainWindowTest, HelpWithoutHelpFileShowsNothing) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "strokewright-no-help\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  wt::TestApplication().DestroyForms();
  form_ = &wt::TestApplication().CreateForm<TFmMain>(state_, folder);
  form_->Show();
  BoxWatch watch;
  watch.Start();
  form_->LblHelpClick();
  wt::PumpMessages();
  watch.Stop();
  EXPECT_EQ(watch.seen, 0);
  RemoveDirectoryA(folder.c_str());
}

TEST_F(MainWindowTest, Screenshot) {
  // As at start-up, when the Set Hotkey dialog has named the keys.
  form_->ShowHotkey1Text("Press <F11> key to make all keystrokes.");
  form_->ShowHotkey2Text("Press <F12> key to make a group of keystrokes.");
  EXPECT_TRUE(wt::ShootForm(*form_, ARTEFACT_DIR "/main_window.bmp"));
}

}  // namespace

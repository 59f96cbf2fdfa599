// The real program started as users start it: its main window, its counters and its quiet end.
#include <gtest/gtest.h>
#include <windows.h>

#include "program.h"
#include "wine_support.h"

namespace {

TEST(Program, StartsWithItsMainWindowAndEndsQuietly) {
  wt::Program program(STROKEWRIGHT_EXE);
  const HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr);

  RECT client;
  GetClientRect(main, &client);
  EXPECT_EQ(client.right, 261);
  EXPECT_EQ(client.bottom, 186);
  EXPECT_TRUE(GetWindowLongPtrA(main, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_FALSE(GetWindowLongPtrA(main, GWL_STYLE) & WS_CAPTION);
  EXPECT_EQ(wt::WindowText(main), "Strokewright V2.0");

  // Both counters read "0"; no other window of the program shows (the application's own
  // window, which carries the taskbar button, has no size).
  for (HWND other : wt::TopWindows(program.Pid(), "")) {
    RECT r;
    GetWindowRect(other, &r);
    if (other != main) {
      EXPECT_TRUE(IsRectEmpty(&r)) << wt::ClassName(other);
    }
  }
  int zeros = 0;
  for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    for (HWND inner = GetWindow(child, GW_CHILD); inner; inner = GetWindow(inner, GW_HWNDNEXT))
      if (wt::ClassName(inner) == "Static" && wt::WindowText(inner) == "0") ++zeros;
  }
  EXPECT_EQ(zeros, 2);

  RECT window;
  GetWindowRect(main, &window);
  wt::SaveScreenshot(wt::WinPath(ARTEFACT_DIR "/strokewright.bmp"), window);

  // Closing with no hotkey ever registered releases ids 0 and shows nothing.
  EXPECT_EQ(program.Close(), 0);
  EXPECT_TRUE(wt::TopWindows(program.Pid(), "#32770").empty());
}

}  // namespace

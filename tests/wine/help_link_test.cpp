// The main window's Help link opens the help file beside the program in the system's help
// viewer: here a small file of known title, made by chmcmd in the build's help_sample folder.
// The viewer is another process; its window is found by its class and closed afterwards.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>

#include "app/main_window.h"
#include "playback/run_state.h"
#include "program_windows.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

constexpr char kViewerClass[] = "HH Parent";
constexpr char kSampleTitle[] = "Strokewright Sample Help";

TEST(HelpLinkTest, OpensTheHelpViewerOnTheHelpFile) {
  ASSERT_EQ(FindWindowA(kViewerClass, nullptr), nullptr) << "a help viewer is open already";
  RunState state;
  TFmMain& fmMain =
      wt::TestApplication().CreateForm<TFmMain>(state, wt::WinPath(TOOLS_DIR "/help_sample/"));
  fmMain.Show();
  fmMain.LblHelp.Click();

  HWND viewer = nullptr;
  EXPECT_TRUE(wt::WaitFor(
      [&] {
        viewer = FindWindowA(kViewerClass, kSampleTitle);
        return viewer != nullptr;
      },
      20s))
      << "no help viewer titled " << kSampleTitle;
  if (viewer) {
    DWORD pid = 0;
    GetWindowThreadProcessId(viewer, &pid);
    EXPECT_NE(pid, GetCurrentProcessId());
    PostMessageA(viewer, WM_CLOSE, 0, 0);
    EXPECT_TRUE(wt::WaitFor([&] { return !IsWindow(viewer); }, 10s));
  }
  wt::TestApplication().DestroyForms();
}

}  // namespace

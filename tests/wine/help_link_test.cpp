// The main window's Help link opens the help file beside the program in the system's help
// viewer: here a small file of known title, made by chmcmd in the build's help_sample folder.
// The viewer is another process; its window is found by its class and closed afterwards. The
// same from a folder whose name the ANSI code page cannot hold.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>

#include "app/main_window.h"
#include "playback/run_state.h"
#include "platform/win32_text.h"
#include "program_windows.h"
#include "test_folder.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

constexpr char kViewerClass[] = "HH Parent";
constexpr char kSampleTitle[] = "Strokewright Sample Help";

// Opens the help file beside the program in folder, and closes the viewer once it shows it.
void ExpectHelpOpensFrom(const std::string& folder) {
  ASSERT_EQ(FindWindowA(kViewerClass, nullptr), nullptr) << "a help viewer is open already";
  RunState state;
  TFmMain& fmMain = wt::TestApplication().CreateForm<TFmMain>(state, folder);
  fmMain.Show();
  fmMain.LblHelp.Click();

  HWND viewer = nullptr;
  EXPECT_TRUE(wt::WaitFor(
      [&] {
        viewer = FindWindowA(kViewerClass, kSampleTitle);
        return viewer != nullptr;
      },
      20s))
      << "no help viewer titled " << kSampleTitle << " for " << folder;
  if (viewer) {
    DWORD pid = 0;
    GetWindowThreadProcessId(viewer, &pid);
    EXPECT_NE(pid, GetCurrentProcessId());
    PostMessageA(viewer, WM_CLOSE, 0, 0);
    EXPECT_TRUE(wt::WaitFor([&] { return !IsWindow(viewer); }, 10s));
  }
  wt::TestApplication().DestroyForms();
}

TEST(HelpLinkTest, OpensTheHelpViewerOnTheHelpFile) {
  ExpectHelpOpensFrom(wt::WinPath(TOOLS_DIR "/help_sample/"));
}

// A copy of the program in a folder whose name the system's ANSI code page cannot hold.
TEST(HelpLinkTest, OpensTheHelpFileOfAProgramInAFolderOfAnyName) {
  wt::TestFolder folder("help_link", "Ελλάδα 日本");
  ASSERT_TRUE(folder.Made());
  ASSERT_TRUE(CopyFileW(Wide(wt::WinPath(TOOLS_DIR "/help_sample/Help.chm")).c_str(),
                        Wide(folder.Path() + "Help.chm").c_str(), FALSE));
  ExpectHelpOpensFrom(folder.Path());
}

}  // namespace

// Keystroke files through the windows, in this process: the editor's Save and Open with the
// system's file dialogs (filled in from another thread as a user would), and the main
// window's New Keystroke and Open Keystroke from the click on their buttons, through the
// editor, the hidden editor's Open and compile, and the Set Hotkey dialog, to the labels,
// the counters and the top-most main window.
#include <gtest/gtest.h>
#include <windows.h>
#include <dlgs.h>
#include <commctrl.h>

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "editor/editor_window.h"
#include "fake_key_file_grid.h"
#include "form_driver.h"
#include "hotkeys/hotkey_window.h"
#include "keyfile/key_file.h"
#include "platform/win32_ansi_code_page.h"
#include "keyfile/string_byte_sink.h"
#include "keys.h"
#include "modal_steps.h"
#include "program_windows.h"
#include "wine_support.h"
#include "test_folder.h"

namespace {

using namespace std::chrono_literals;

const std::string kSignature = std::string("\x14") + "Strokewright V2.0   ";

// A visible dialog box ("#32770") of this process other than `other`, or null.
HWND DialogBoxOtherThan(HWND other) {
  for (HWND hwnd : wt::TopWindows(0, "#32770")) {
    if (hwnd != other) return hwnd;
  }
  return nullptr;
}

// From another thread, the user at the program's next file dialog: notes its owner and the
// folder it shows, then types a full path and presses OK (or presses Cancel when the path
// is empty), confirming the replace prompt when asked. Then reads and closes the next box
// that the program shows, until the test says that its command has ended.
class FileDialogUser {
 public:
  explicit FileDialogUser(std::string path) : thread_([this, path] { Run(path); }) {}
  ~FileDialogUser() { CommandEnded(); }
  FileDialogUser(const FileDialogUser&) = delete;
  FileDialogUser& operator=(const FileDialogUser&) = delete;

  // The command that showed the dialog has returned: no box can follow any more.
  void CommandEnded() {
    ended_ = true;
    if (thread_.joinable()) thread_.join();
  }

  bool found = false;
  HWND owner = nullptr;
  std::string folder;
  bool replacePrompt = false;
  wt::MessageBoxInfo boxAfter;

 private:
  void Run(const std::string& path) {
    const wt::MessageBoxInfo dialog = wt::WaitForMessageBox(GetCurrentProcessId(), 10s);
    if (!dialog.hwnd) return;
    found = true;
    owner = GetWindow(dialog.hwnd, GW_OWNER);
    folder = wt::FileDialogFolder(dialog.hwnd);
    if (path.empty()) {
      wt::CloseMessageBox(dialog.hwnd, IDCANCEL);
    } else {
      HWND name = GetDlgItem(dialog.hwnd, cmb13);
      if (!name) name = GetDlgItem(dialog.hwnd, edt1);
      wt::SetWindowTextUtf8(name, path);
      wt::CloseMessageBox(dialog.hwnd, IDOK);
    }
    HWND prompt = nullptr;
    wt::WaitFor([&] {
      prompt = IsWindowVisible(dialog.hwnd) ? DialogBoxOtherThan(dialog.hwnd) : nullptr;
      return prompt || !IsWindowVisible(dialog.hwnd);
    });
    if (prompt) {
      replacePrompt = true;
      wt::CloseMessageBox(prompt, IDYES);
      wt::WaitFor([&] { return !IsWindowVisible(dialog.hwnd); });
    }
    wt::WaitFor([&] { return ended_ || DialogBoxOtherThan(dialog.hwnd); }, 15s);
    if (ended_) return;
    boxAfter = wt::WaitForMessageBox(GetCurrentProcessId(), 1s);
    if (boxAfter.hwnd) wt::CloseMessageBox(boxAfter.hwnd);
  }

  std::atomic<bool> ended_{false};
  std::thread thread_;
};

// What the editor holds as the document: font, repeat text, widths and cells.
struct EditorContent {
  FontInfo font;
  std::string repeat;
  std::vector<int> widths;
  std::vector<std::array<std::string, kKeyFileRows>> cells;
  bool operator==(const EditorContent&) const = default;
};

EditorContent ContentOf(TFmKey& editor) {
  EditorContent content{editor.Grid().Font(), editor.RepeatTimesText(), {}, {}};
  for (int col = 0; col < editor.Grid().ColCount(); ++col) {
    content.widths.push_back(editor.Grid().ColWidth(col));
    content.cells.emplace_back();
    for (int row = 0; row < kKeyFileRows; ++row)
      content.cells.back()[row] = editor.Grid().Cell(col, row);
  }
  return content;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string KeyFileBytes(const FakeKeyFileGrid& grid) {
  StringByteSink sink;
  WriteKeyFile(sink, grid, 96, Win32AnsiCodePage());
  return sink.Bytes();
}

bool TopMost(HWND hwnd) {
  return (GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// Where the last change of a window's place in the z-order asked to put it.
LRESULT CALLBACK NoteZOrder(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR data) {
  const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
  if (message == WM_WINDOWPOSCHANGING && !(pos->flags & SWP_NOZORDER))
    *reinterpret_cast<HWND*>(data) = pos->hwndInsertAfter;
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

// The program's windows made in start-up's order, a folder of the test's own for its files,
// and the user's steps in the editor and the Set Hotkey dialog run inside their modal loops
// (Cancel unless a test says otherwise).
class KeyFileWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testFolder_.Made()) << folder_;
    ASSERT_TRUE(wt::WaitInApp([&] { return IsWindowVisible(FmMain.Handle()) != FALSE; }));
    SetWindowSubclass(FmMain.Handle(), NoteZOrder, 1, reinterpret_cast<DWORD_PTR>(&lastZOrder_));
  }

  void TearDown() override {
    RemoveWindowSubclass(FmMain.Handle(), NoteZOrder, 1);
    wt::TestApplication().DestroyForms();
  }

  std::string Path(const std::string& name) { return folder_ + name; }

  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Presses a speed button of the main window as the mouse does, through the window's
  // message handling, and returns once its command has ended.
  void Press(ui::SpeedButton& button, ui::Panel& panel) {
    const LPARAM centre =
        MAKELPARAM(button.Left() + button.Width() / 2, button.Top() + button.Height() / 2);
    PostMessageA(panel.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
    PostMessageA(panel.Handle(), WM_LBUTTONUP, 0, centre);
    wt::PumpApp();
  }
  void PressNew() { Press(FmMain.SBtnNew, FmMain.PnlNew); }
  void PressOpen() { Press(FmMain.SBtnOpen, FmMain.PnlOpen); }

  // An earlier run: a table, counts, armed labels; and a main window that is no longer
  // top-most, so that only the command can make it so again.
  void SetEarlierRun() {
    state_.KeyInfos = {TKeyInfo{}, TKeyInfo{"A", 65}, TKeyInfo{}};
    state_.TotalTimes = 7;
    state_.CurrentTimes = 3;
    FmMain.ShowTotal("7");
    FmMain.ShowPlayed("3");
    FmMain.ShowHotkey1Armed(true);
    FmMain.ShowHotkey2Armed(true);
    // Wine moves an owned window below the top-most ones only past a window of the program
    // that is not top-most: the editor's, made here if it was not yet.
    FmKey.Handle();
    SetWindowPos(FmMain.Handle(), HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_FALSE(MainWindowTopMost());
  }

  // Wine keeps a window that owns a top-most popup (here the main window's tooltip) from
  // becoming top-most again once it was not: the request is what the program controls.
  bool MainWindowTopMost() const { return TopMost(FmMain.Handle()) || lastZOrder_ == HWND_TOPMOST; }

  void ExpectEarlierRun() {
    EXPECT_EQ(state_.KeyInfos.size(), 3u);
    EXPECT_EQ(state_.TotalTimes, 7);
    EXPECT_EQ(state_.CurrentTimes, 3);
    EXPECT_EQ(FmMain.StcTextTotal.Caption(), "7");
    EXPECT_EQ(FmMain.StcTextCurnt.Caption(), "3");
    EXPECT_TRUE(FmMain.LblHotKeyAll.Enabled());
    EXPECT_TRUE(FmMain.LblHotKeyOne.Enabled());
  }

  void AddSteps() {
    FmKey.AddKeystroke("a", "65");
    FmKey.AddKeystroke("[Text]", "two\r\nlines");
    FmKey.Grid().SetCell(2, KeystrokeGrid::kTimeRow, "250");
    FmKey.sg.ModelChanged();
    // The test's group, not the user's work: Open does not ask to save it first (the question
    // has tests of its own).
    FmKey.Grid().Document().MarkSaved();
  }

  RunState state_;
  wt::ProgramWindows windows_{state_};
  TFmMain& FmMain = windows_.FmMain;
  TFmKey& FmKey = windows_.FmKey;
  TFmHotKey& FmHotKey = windows_.FmHotKey;
  wt::ModalSteps keySteps_{FmKey, [this] { FmKey.BtnExit.Click(); }};
  wt::ModalSteps hotKeySteps_{FmHotKey, [this] { FmHotKey.BtnCancel.Click(); }};
  wt::ModalStepsRunner modalSteps_{&keySteps_, &hotKeySteps_};
  wt::TestFolder testFolder_{"swq_windows_"};
  const std::string folder_ = testFolder_.Path();
  HWND lastZOrder_ = nullptr;
};

TEST_F(KeyFileWindowTest, SaveWritesTheGroupAndOpenBringsItBack) {
  AddSteps();
  FontInfo font;
  font.name = "Arial";
  font.height = -13;
  font.style = FontInfo::kBold;
  FmKey.Grid().SetFont(font);
  FmKey.SetRepeatTimesText("25");
  FmKey.sg.ModelChanged();
  const EditorContent saved = ContentOf(FmKey);
  const std::string path = Path("group.swq");

  // Save from the editor's toolbar while it is shown: the dialog belongs to the editor and
  // starts in the program's folder.
  HWND editorOwner = nullptr;
  std::string startFolder;
  keySteps_.steps = [&] {
    FileDialogUser user(path);
    const LPARAM centre = MAKELPARAM(FmKey.SBtnSave.Left() + 32, FmKey.SBtnSave.Top() + 32);
    PostMessageA(FmKey.PanelTop.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
    PostMessageA(FmKey.PanelTop.Handle(), WM_LBUTTONUP, 0, centre);
    wt::PumpApp();
    user.CommandEnded();
    editorOwner = user.owner;
    startFolder = user.folder;
    EXPECT_FALSE(user.replacePrompt);
    EXPECT_EQ(user.boxAfter.hwnd, nullptr) << user.boxAfter.text;
    FmKey.BtnExit.Click();
  };
  ASSERT_EQ(FmKey.ShowModal(), ui::mrCancel);
  EXPECT_EQ(editorOwner, FmKey.Handle());
  std::string exeFolder = ui::Application::ExeFolder();
  exeFolder.pop_back();
  EXPECT_EQ(startFolder, exeFolder);
  const std::string bytes = FileBytes(path);
  EXPECT_EQ(bytes.substr(0, 21), kSignature);

  // A changed group, then Open on the hidden editor: the dialog belongs to the main window,
  // and the editor holds the saved group again.
  FmKey.SBtnClear.Click();
  FmKey.SetRepeatTimesText("3");
  FmKey.Grid().Document().SetRepeatText("3");
  FmKey.Grid().SetFont(FontInfo{});
  // Open would ask to save these changes first; the question has tests of its own.
  FmKey.Grid().Document().MarkSaved();
  {
    FileDialogUser user(path);
    FmKey.SBtnOpen.Click();
    user.CommandEnded();
    EXPECT_EQ(user.owner, FmMain.Handle());
    EXPECT_EQ(user.boxAfter.hwnd, nullptr) << user.boxAfter.text;
  }
  EXPECT_TRUE(FmKey.KeyFileLoaded());
  EXPECT_EQ(ContentOf(FmKey), saved);
  EXPECT_EQ(FmKey.sg.Font(), font);

  // Saving over the file asks first, and the same group gives the same bytes.
  {
    FileDialogUser user(path);
    FmKey.SBtnSave.Click();
    user.CommandEnded();
    EXPECT_TRUE(user.replacePrompt);
  }
  EXPECT_EQ(FileBytes(path), bytes);
}

TEST_F(KeyFileWindowTest, OpenThatLoadsNoFileChangesNothingAndShowsNothing) {
  AddSteps();
  const EditorContent before = ContentOf(FmKey);
  // The same group as a file, so that a load before each case leaves the editor as it is,
  // with a file loaded.
  const std::string same = WriteFile("same.swq", "");
  {
    FileDialogUser user(same);
    FmKey.SBtnSave.Click();
    user.CommandEnded();
  }
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"cancelled dialog", ""},
      {"text file", WriteFile("notes.swq", std::string(400, 'x'))},
      {"other version",
       WriteFile("old.swq", "\x14Strokewright V1.0   " + KeyFileBytes({}).substr(21))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(SetEarlierRun());
    {
      FileDialogUser user(same);
      FmKey.SBtnOpen.Click();
      user.CommandEnded();
    }
    ASSERT_TRUE(FmKey.KeyFileLoaded());
    FileDialogUser user(c.path);
    PressOpen();
    user.CommandEnded();
    EXPECT_TRUE(user.found);
    EXPECT_EQ(user.owner, FmMain.Handle());
    EXPECT_EQ(user.boxAfter.hwnd, nullptr) << user.boxAfter.text;
    EXPECT_FALSE(FmKey.KeyFileLoaded());
    EXPECT_EQ(hotKeySteps_.shown, 0);
    ExpectEarlierRun();
    EXPECT_EQ(ContentOf(FmKey), before);
    EXPECT_TRUE(MainWindowTopMost());
  }
}

TEST_F(KeyFileWindowTest, OpenCompilesWithoutTheChecksAndAZeroTotalEndsAtTheFirstRequest) {
  // No steps and a repeat count of "0": the editor's OK would refuse both.
  FakeKeyFileGrid empty;
  empty.state.repeatText = "0";
  const std::string path = WriteFile("empty.swq", KeyFileBytes(empty));
  AddSteps();
  ASSERT_NO_FATAL_FAILURE(SetEarlierRun());
  ASSERT_FALSE(wt::HotkeyHeld(VK_F11));
  bool disarmedWhileShown = false;
  hotKeySteps_.steps = [&] {
    disarmedWhileShown = !FmMain.LblHotKeyAll.Enabled() && !FmMain.LblHotKeyOne.Enabled();
    FmHotKey.BtnOk.Click();
  };
  {
    FileDialogUser user(path);
    PressOpen();
    user.CommandEnded();
    EXPECT_EQ(user.boxAfter.hwnd, nullptr) << user.boxAfter.text;
  }
  EXPECT_EQ(hotKeySteps_.shown, 1);
  EXPECT_TRUE(disarmedWhileShown);
  EXPECT_EQ(FmKey.Grid().ColCount(), 2);
  EXPECT_EQ(FmKey.RepeatTimesText(), "0");
  EXPECT_EQ(state_.KeyInfos.size(), 2u);
  EXPECT_EQ(state_.TotalTimes, 0);
  EXPECT_EQ(state_.CurrentTimes, 0);
  EXPECT_EQ(FmMain.StcTextTotal.Caption(), "0");
  EXPECT_EQ(FmMain.StcTextCurnt.Caption(), "0");
  EXPECT_TRUE(FmMain.LblHotKeyAll.Enabled());
  EXPECT_TRUE(wt::HotkeyHeld(VK_F11));
  EXPECT_TRUE(MainWindowTopMost());

  // The first group request finds the count reached: the run ends and the keys are freed.
  FmMain.WMHotKey(MAKELPARAM(0, VK_F12));
  EXPECT_TRUE(wt::WaitInApp([&] { return state_.CurrentTimes == 1; }));
  EXPECT_FALSE(FmMain.LblHotKeyAll.Enabled());
  EXPECT_FALSE(FmMain.LblHotKeyOne.Enabled());
  EXPECT_FALSE(wt::HotkeyHeld(VK_F11));
  EXPECT_FALSE(wt::HotkeyHeld(VK_F12));
}

TEST_F(KeyFileWindowTest, OpenOfATruncatedFileShowsTheErrorAndGoesNoFurther) {
  FakeKeyFileGrid group;
  group.AddStep(40, {"Q", "81", "1", "0", "0", "100"});
  group.AddStep(50, {"W", "87", "0", "0", "0", "200"});
  std::string bytes = KeyFileBytes(group);
  // The last column's last cell length is cut short.
  bytes.resize(bytes.size() - 2);
  const std::string path = WriteFile("cut.swq", bytes);
  ASSERT_NO_FATAL_FAILURE(SetEarlierRun());

  FileDialogUser user(path);
  PressOpen();
  user.CommandEnded();
  EXPECT_EQ(user.boxAfter.text, "Stream read error.");
  EXPECT_EQ(user.boxAfter.caption, "Strokewright");
  EXPECT_TRUE(FmKey.KeyFileLoaded());
  // Not compiled, no Set Hotkey dialog, the labels as they were.
  EXPECT_EQ(hotKeySteps_.shown, 0);
  ExpectEarlierRun();
  // What was read before the end stays in the editor.
  EXPECT_EQ(FmKey.Grid().ColCount(), 4);
  EXPECT_EQ(FmKey.Grid().Cell(1, 0), "Q");
  EXPECT_EQ(FmKey.Grid().Cell(2, 0), "W");
  EXPECT_EQ(FmKey.RepeatTimesText(), "1");
}

TEST_F(KeyFileWindowTest, NewWithTheEditorCancelledChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(SetEarlierRun());
  keySteps_.steps = [&] {
    FmKey.AddKeystroke("b", "66");
    FmKey.BtnExit.Click();
  };
  PressNew();
  EXPECT_EQ(keySteps_.shown, 1);
  EXPECT_EQ(hotKeySteps_.shown, 0);
  ExpectEarlierRun();
  EXPECT_TRUE(MainWindowTopMost());
  // The edit stays in the editor for the next New.
  EXPECT_EQ(FmKey.Grid().Cell(1, 0), "b");
}

TEST_F(KeyFileWindowTest, NewWithTheHotkeysCancelledLeavesTheNewCountsAndGreyLabels) {
  ASSERT_NO_FATAL_FAILURE(SetEarlierRun());
  AddSteps();
  FmKey.SetRepeatTimesText("4");
  keySteps_.steps = [&] { FmKey.BtnOk.Click(); };
  PressNew();
  EXPECT_EQ(keySteps_.shown, 1);
  EXPECT_EQ(hotKeySteps_.shown, 1);
  EXPECT_EQ(state_.KeyInfos.size(), 4u);
  EXPECT_EQ(state_.KeyInfos[1].KeyName, "A");
  EXPECT_EQ(state_.TotalTimes, 4);
  EXPECT_EQ(state_.CurrentTimes, 0);
  EXPECT_EQ(FmMain.StcTextTotal.Caption(), "4");
  EXPECT_EQ(FmMain.StcTextCurnt.Caption(), "0");
  EXPECT_FALSE(FmMain.LblHotKeyAll.Enabled());
  EXPECT_FALSE(FmMain.LblHotKeyOne.Enabled());
  EXPECT_TRUE(MainWindowTopMost());
}

}  // namespace

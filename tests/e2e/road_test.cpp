// The whole road as a user takes it, driving the real program from another process: Open
// Keystroke of a file, Set Hotkey OK, F11 playing into another program's window; New, a step
// edited in the grid, OK, F12; Save, then Open of that file; the Open paths that change
// nothing; a text step and a variable step made through their dialogs; keys typed on the
// editor's grid played into Wine's notepad; and keys typed into notepad while the editor
// records, played back into it.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

#include "keyfile/key_file.h"
#include "platform/win32_ansi_code_page.h"
#include "platform/win32_text.h"
#include "keyfile/string_byte_sink.h"
#include "clicks.h"
#include "keys.h"
#include "notepad.h"
#include "program.h"
#include "tool_process.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

std::string TempPath(const std::string& name) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  return std::string(folder) + name;
}

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A group of one text step as the editor would save it, written to a file.
struct TextGroup : KeyFileSource {
  std::string text;
  std::string repeat;
  FontInfo Font() const override { return FontInfo{}; }
  std::string RepeatText() const override { return repeat; }
  int32_t ColCount() const override { return 3; }
  int32_t ColWidth(int32_t col) const override { return col == 1 ? kStepWidth : 26; }
  std::string Cell(int32_t col, int32_t row) const override {
    if (col != 1) return "";
    const char* cells[] = {"[Text]", text.c_str(), "0", "0", "0", "0"};
    return cells[row];
  }
  static constexpr int kStepWidth = 60;
};

void WriteGroup(const std::string& path, const std::string& text, const std::string& repeat) {
  TextGroup group;
  group.text = text;
  group.repeat = repeat;
  StringByteSink bytes;
  WriteKeyFile(bytes, group, 96, Win32AnsiCodePage());
  std::ofstream(wt::WinPath(path), std::ios::binary) << bytes.Bytes();
}

class RoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(target_.Ready());
    ASSERT_NE(program_.MainWindow(), nullptr);
    targetEdit_ = wt::TopWindows(target_.Pid(), "Edit").front();
  }

  HWND Main() const { return program_.MainWindow(); }

  std::string Total() const { return program_.Total(); }
  std::string Current() const { return program_.Current(); }

  HWND ShowEditor() {
    wt::ClickAt(Main(), 60, 58);  // New Keystroke
    return program_.WaitForWindow("TFmKey");
  }

  // The window that has the keyboard focus in the program.
  HWND ProgramFocus() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(Main(), nullptr), &info);
    return info.hwndFocus;
  }

  // Types text into a cell of the editor's grid as a user does: a click selects the cell,
  // Enter opens the in-place editor (a character typed on the grid itself would become a
  // step), the text goes into it once it has the focus, and Enter commits.
  void TypeCell(HWND editor, int col, int row, const std::string& text) {
    HWND grid = wt::Program::FindChildOf(editor, "StrokewrightStringGrid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(col, 1);
    wt::ClickAt(grid, 86 + 1 + TextGroup::kStepWidth / 2, 31 * row + 15);
    ASSERT_TRUE(wt::WaitFor([&] { return ProgramFocus() == grid; }));
    wt::Tap(VK_RETURN);
    ASSERT_TRUE(wt::WaitFor([&] { return GetParent(ProgramFocus()) == grid; }));
    wt::TapText(text);
    ASSERT_TRUE(wt::WaitFor([&] { return wt::WindowText(ProgramFocus()) == text; }));
    wt::Tap(VK_RETURN);
    ASSERT_TRUE(wt::WaitFor([&] { return ProgramFocus() == grid; }));
  }

  // The editor's toolbar: the panel at the top of its client area.
  static HWND Toolbar(HWND editor) {
    for (HWND child = GetWindow(editor, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      RECT r;
      GetWindowRect(child, &r);
      MapWindowPoints(nullptr, editor, reinterpret_cast<POINT*>(&r), 2);
      if (wt::ClassName(child) == "StrokewrightPanel" && r.top < 20) return child;
    }
    return nullptr;
  }

  // The repeat field: the editor's visible edit (the grid's cell editor is hidden).
  static BOOL CALLBACK FindVisibleEdit(HWND child, LPARAM found) {
    if (wt::ClassName(child) != "Edit" || !IsWindowVisible(child)) return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
  }

  void SetRepeatTimes(HWND editor, const char* text) {
    HWND repeat = nullptr;
    EnumChildWindows(editor, FindVisibleEdit, reinterpret_cast<LPARAM>(&repeat));
    ASSERT_NE(repeat, nullptr);
    SendMessageA(repeat, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  }

  static void Press(HWND window, const char* className, const char* caption) {
    HWND button = wt::Program::FindChildOf(window, className, caption);
    ASSERT_NE(button, nullptr) << caption;
    PostMessageA(button, BM_CLICK, 0, 0);
  }

  // The file dialog of the program: the path typed as its file name, then OK; or Cancel.
  void AnswerFileDialog(const std::string& path) {
    // The first file dialog of a process takes Wine a while to build.
    HWND dialog = program_.WaitForWindow("#32770", 30s);
    ASSERT_NE(dialog, nullptr) << "no file dialog";
    if (path.empty()) {
      PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    } else {
      HWND name = GetDlgItem(dialog, 0x47c);  // cmb13, the file name box
      if (!name) name = GetDlgItem(dialog, 0x480);
      ASSERT_NE(name, nullptr);
      wt::SetWindowTextUtf8(name, path);
      PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    ASSERT_TRUE(wt::WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }));
  }

  void ConfirmHotkeys() {
    HWND dialog = program_.WaitForWindow("TFmHotKey");
    ASSERT_NE(dialog, nullptr) << "no Set Hotkey dialog; "
                               << wt::WaitForMessageBox(program_.Pid(), 0ms).text;
    Press(dialog, "Button", "&Ok");
    ASSERT_TRUE(wt::WaitFor([&] { return !IsWindowVisible(dialog); }));
  }

  void PressHotkeyIn(HWND window, BYTE vk) {
    SetForegroundWindow(window);
    ASSERT_TRUE(wt::WaitFor([&] { return GetForegroundWindow() == window; }));
    wt::Tap(vk);
  }
  void PressHotkeyInTarget(BYTE vk) { PressHotkeyIn(targetEdit_, vk); }

  bool TargetTextBecomes(const std::string& text) {
    return wt::WaitFor([&] { return wt::WindowText(targetEdit_) == text; }, 10s);
  }

  bool NoDialogShows() {
    program_.Settle();
    return wt::TopWindows(program_.Pid(), "#32770").empty() &&
           wt::TopWindows(program_.Pid(), "TFmHotKey").empty() &&
           wt::TopWindows(program_.Pid(), "TFmKey").empty();
  }

  bool MainIsTopMost() const { return GetWindowLongPtrA(Main(), GWL_EXSTYLE) & WS_EX_TOPMOST; }

  wt::ToolProcess target_{TOOLS_DIR "/edit_target.exe", "", "StrokewrightTargetReady",
                          "StrokewrightReleaseTarget"};
  wt::Program program_{STROKEWRIGHT_EXE};
  HWND targetEdit_ = nullptr;
};

TEST_F(RoadTest, OpenPlaysAFileNewEditsItAndSaveThenOpenPlaysTheEdit) {
  const std::string first = TempPath("road.swq");
  WriteGroup(first, "Hi e2e", "2");
  wt::ClickAt(Main(), 60, 95);  // Open Keystroke
  AnswerFileDialog(first);
  ConfirmHotkeys();
  EXPECT_EQ(Total(), "2");
  EXPECT_EQ(Current(), "0");
  EXPECT_TRUE(MainIsTopMost());

  PressHotkeyInTarget(VK_F11);
  EXPECT_TRUE(TargetTextBecomes("Hi e2eHi e2e"))
      << wt::WindowText(targetEdit_) << wt::WaitForMessageBox(program_.Pid(), 0ms).text;
  EXPECT_TRUE(wt::WaitFor([&] { return Current() == "2"; }));
  // The request after the second group ended the run and released both keys.
  EXPECT_TRUE(wt::WaitFor([] { return !wt::HotkeyHeld(VK_F11) && !wt::HotkeyHeld(VK_F12); }));

  // New shows the group that was opened; its text is typed anew and compiled by OK.
  HWND editor = ShowEditor();
  ASSERT_NE(editor, nullptr);
  TypeCell(editor, 1, 1, "Bye");
  Press(editor, "Button", "Ok");
  ConfirmHotkeys();
  EXPECT_EQ(Total(), "2");
  EXPECT_EQ(Current(), "0");
  PressHotkeyInTarget(VK_F12);
  EXPECT_TRUE(TargetTextBecomes("Hi e2eHi e2eBye")) << wt::WindowText(targetEdit_);
  EXPECT_TRUE(wt::WaitFor([&] { return Current() == "1"; }));

  // Saved from the editor, which kept the group, and opened again.
  const std::string second = TempPath("road_saved.swq");
  DeleteFileA(second.c_str());
  editor = ShowEditor();
  ASSERT_NE(editor, nullptr);
  wt::ClickAt(Toolbar(editor), 80 + 32, 8 + 32);  // Save
  AnswerFileDialog(second);
  ASSERT_TRUE(wt::WaitFor([&] { return FileExists(second); }));
  Press(editor, "Button", "Cancel");
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindowVisible(editor); }));

  std::string head(21, '\0');
  std::ifstream(wt::WinPath(second), std::ios::binary).read(head.data(), 21);
  EXPECT_EQ(head, std::string("\x14") + "Strokewright V2.0   ");

  wt::ClickAt(Main(), 60, 95);
  AnswerFileDialog(second);
  ConfirmHotkeys();
  EXPECT_EQ(Total(), "2");
  EXPECT_EQ(Current(), "0");
  // One group a press, each pasted before the next takes the clipboard over.
  PressHotkeyInTarget(VK_F12);
  EXPECT_TRUE(TargetTextBecomes("Hi e2eHi e2eByeBye")) << wt::WindowText(targetEdit_);
  PressHotkeyInTarget(VK_F12);
  EXPECT_TRUE(TargetTextBecomes("Hi e2eHi e2eByeByeBye")) << wt::WindowText(targetEdit_);
  EXPECT_TRUE(wt::WaitFor([&] { return Current() == "2"; }));
  EXPECT_TRUE(MainIsTopMost());

  // The clipboard keeps the last text once the program has ended.
  EXPECT_EQ(program_.Close(), 0);
  EXPECT_EQ(wt::ClipboardText(), "Bye");
}

TEST_F(RoadTest, OpenOfAnotherFileOrCancelledChangesNothingAndShowsNothing) {
  const std::string other = TempPath("not_keystrokes.swq");
  std::ofstream(wt::WinPath(other)) << "just some text, long enough to be read as a header";

  wt::ClickAt(Main(), 60, 95);
  AnswerFileDialog(other);
  EXPECT_TRUE(NoDialogShows());

  wt::ClickAt(Main(), 60, 95);
  AnswerFileDialog("");
  EXPECT_TRUE(NoDialogShows());

  EXPECT_EQ(Total(), "0");
  EXPECT_FALSE(wt::HotkeyHeld(VK_F11));
  EXPECT_TRUE(MainIsTopMost());
}

TEST_F(RoadTest, OpenOfAFileWithRepeatZeroEndsTheRunAtTheFirstRequest) {
  const std::string file = TempPath("zero.swq");
  WriteGroup(file, "never", "0");
  wt::ClickAt(Main(), 60, 95);
  AnswerFileDialog(file);
  ConfirmHotkeys();
  EXPECT_EQ(Total(), "0");
  ASSERT_TRUE(wt::HotkeyHeld(VK_F11));

  PressHotkeyInTarget(VK_F11);
  EXPECT_TRUE(wt::WaitFor([] { return !wt::HotkeyHeld(VK_F11) && !wt::HotkeyHeld(VK_F12); }));
  program_.Settle();
  EXPECT_EQ(wt::WindowText(targetEdit_), "");
  EXPECT_EQ(Current(), "0");
}

// A pasted text step, a counter that starts at 7 and goes down by 3 and a typed text step,
// made through the Set Text and Set Variable dialogs, played into Wine's notepad by two presses
// of hotkey 2; the typed text leaves the pasted one on the clipboard.
TEST_F(RoadTest, TextAndVariableStepsMadeThroughTheirDialogsPlayIntoNotepad) {
  wt::Notepad notepad;
  ASSERT_TRUE(notepad.Ready());
  program_.Settle();
  HWND editor = ShowEditor();
  ASSERT_NE(editor, nullptr);
  wt::ClickAt(Toolbar(editor), 224 + 32, 8 + 32);  // Text
  HWND text = program_.WaitForWindow("TFmText");
  ASSERT_NE(text, nullptr);
  HWND memo = wt::Program::FindChildOf(text, "Edit");
  ASSERT_NE(memo, nullptr);
  SendMessageA(memo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Count "));
  Press(text, "Button", "Ok");
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindowVisible(text); }));

  wt::ClickAt(Toolbar(editor), 296 + 32, 8 + 32);  // Variable
  HWND var = program_.WaitForWindow("TFmVar");
  ASSERT_NE(var, nullptr);
  HWND start = wt::Program::FindChildOf(var, "Edit");
  ASSERT_NE(start, nullptr);
  SendMessageA(start, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("7"));
  Press(var, "Button", "Decrease");
  // Choosing Decrease enables its step field, the panel's second edit.
  HWND decrease = nullptr;
  ASSERT_TRUE(wt::WaitFor([&] {
    HWND panel = GetParent(wt::Program::FindChildOf(var, "Button", "Decrease"));
    HWND increase = wt::Program::FindChildOf(panel, "Edit");
    decrease = increase ? GetWindow(increase, GW_HWNDNEXT) : nullptr;
    while (decrease && wt::ClassName(decrease) != "Edit")
      decrease = GetWindow(decrease, GW_HWNDNEXT);
    return decrease && IsWindowEnabled(decrease) && !IsWindowEnabled(increase);
  }));
  SendMessageA(decrease, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("3"));
  Press(var, "Button", "Ok");
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindowVisible(var); }));

  wt::ClickAt(Toolbar(editor), 224 + 32, 8 + 32);  // Text
  ASSERT_TRUE(wt::WaitFor([&] { return IsWindowVisible(text); }));
  SendMessageA(memo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(" typed;"));
  Press(text, "Button", "Type");
  Press(text, "Button", "Ok");
  ASSERT_TRUE(wt::WaitFor([&] { return !IsWindowVisible(text); }));

  SetRepeatTimes(editor, "2");
  Press(editor, "Button", "Ok");
  ConfirmHotkeys();
  PressHotkeyIn(notepad.Window(), VK_F12);
  EXPECT_TRUE(wt::WaitFor([&] { return notepad.Text() == "Count 7 typed;"; }, 10s))
      << notepad.Text();
  PressHotkeyIn(notepad.Window(), VK_F12);
  EXPECT_TRUE(wt::WaitFor([&] { return notepad.Text() == "Count 7 typed;Count 4 typed;"; }, 10s))
      << notepad.Text() << " current " << Current() << " total " << Total() << " box "
      << wt::WaitForMessageBox(program_.Pid(), 0ms).text;
  EXPECT_EQ(wt::ClipboardText(), "Count ");
}

// Text in any language, pasted and typed: two text steps of one text made through Set Text, one
// of each kind, reach notepad exactly; the saved group plays exactly again in a fresh start of
// the program, and the file's text cell holds the text's ANSI form, which an older copy reads.
TEST_F(RoadTest, TextInAnyLanguagePastedAndTypedSurvivesItsFileAndAFreshStart) {
  const std::string text = "Grüße Ελλάδα 日本語 😀 ✓";
  wt::Notepad notepad;
  ASSERT_TRUE(notepad.Ready());
  program_.Settle();
  HWND editor = ShowEditor();
  ASSERT_NE(editor, nullptr);
  for (const char* mode : {"Paste", "Type"}) {
    wt::ClickAt(Toolbar(editor), 224 + 32, 8 + 32);  // Text
    HWND dialog = program_.WaitForWindow("TFmText");
    ASSERT_NE(dialog, nullptr);
    HWND memo = wt::Program::FindChildOf(dialog, "Edit");
    ASSERT_NE(memo, nullptr);
    SendMessageW(memo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
    Press(dialog, "Button", mode);
    Press(dialog, "Button", "Ok");
    ASSERT_TRUE(wt::WaitFor([&] { return !IsWindowVisible(dialog); }));
  }
  const std::string path = TempPath("scripts e2e.swq");
  DeleteFileA(path.c_str());
  wt::ClickAt(Toolbar(editor), 80 + 32, 8 + 32);  // Save
  AnswerFileDialog(path);
  ASSERT_TRUE(wt::WaitFor([&] { return FileExists(path); }));
  Press(editor, "Button", "Ok");
  ConfirmHotkeys();
  PressHotkeyIn(notepad.Window(), VK_F12);
  EXPECT_TRUE(wt::WaitFor([&] { return notepad.Text() == text + text; }, 10s)) << notepad.Text();

  // The legacy cell: its length, then the text as the code page holds it.
  std::string bytes;
  {
    std::ifstream file(wt::WinPath(path), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(file), {});
  }
  const std::string ansi = Win32AnsiCodePage().ToAnsi(text);
  const std::string cell = std::string{static_cast<char>(ansi.size()), 0, 0, 0} + ansi;
  EXPECT_NE(bytes.find(cell), std::string::npos);
  EXPECT_NE(ansi, text);

  EXPECT_EQ(program_.Close(), 0);
  SetWindowTextW(notepad.Edit(), L"");
  wt::Program fresh(STROKEWRIGHT_EXE, "\"" + path + "\"");
  ASSERT_NE(fresh.MainWindow(), nullptr);
  ASSERT_TRUE(fresh.ConfirmHotkeys()) << wt::WaitForMessageBox(fresh.Pid(), 0ms).text;
  PressHotkeyIn(notepad.Window(), VK_F12);
  EXPECT_TRUE(wt::WaitFor([&] { return notepad.Text() == text + text; }, 10s)) << notepad.Text();
  EXPECT_EQ(fresh.Close(), 0);
  DeleteFileA(path.c_str());
}

// Keys typed on the grid become steps; the Tabs and the Space that follow are typed input
// too, so Ok is pressed only after every key before it has been taken.
TEST_F(RoadTest, KeysTypedOnTheGridPlayIntoNotepad) {
  wt::Notepad notepad;
  ASSERT_TRUE(notepad.Ready());
  program_.Settle();

  HWND editor = ShowEditor();
  ASSERT_NE(editor, nullptr);
  HWND grid = wt::Program::FindChildOf(editor, "StrokewrightStringGrid");
  ASSERT_TRUE(
      wt::WaitFor([&] { return GetForegroundWindow() == editor && ProgramFocus() == grid; }));
  wt::TapText("Hi 5!");
  // From the grid: the repeat field, the hold field, the scan-code box, Playback, then Ok.
  for (int i = 0; i < 5; ++i) wt::Tap(VK_TAB);
  wt::Tap(VK_SPACE);
  ConfirmHotkeys();
  EXPECT_EQ(Total(), "1");

  PressHotkeyIn(notepad.Window(), VK_F11);
  EXPECT_TRUE(wt::WaitFor([&] { return notepad.Text() == "Hi 5!"; }, 10s)) << notepad.Text();
}

// Record, the text typed into notepad, Stop, OK, Set Hotkey OK, notepad emptied, F11: the
// same text arrives again.
TEST_F(RoadTest, KeysRecordedFromNotepadPlayBackIntoIt) {
  wt::Notepad notepad;
  ASSERT_TRUE(notepad.Ready());
  program_.Settle();

  HWND editor = ShowEditor();
  ASSERT_NE(editor, nullptr);
  HWND toolbar = Toolbar(editor);
  ASSERT_NE(toolbar, nullptr);
  wt::ClickNowAt(toolbar, 584 + 32, 8 + 32);  // Record
  SetForegroundWindow(notepad.Window());
  ASSERT_TRUE(wt::WaitFor([&] { return GetForegroundWindow() == notepad.Window(); }));
  wt::TapText("Hi 5!");
  wt::Tap(VK_RETURN);
  ASSERT_TRUE(wt::WaitFor([&] { return notepad.Text() == "Hi 5!\r\n"; }, 10s)) << notepad.Text();
  wt::ClickNowAt(toolbar, 584 + 32, 8 + 32);  // Stop

  SendMessageA(notepad.Edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  Press(editor, "Button", "Ok");
  ConfirmHotkeys();
  EXPECT_EQ(Total(), "1");
  PressHotkeyIn(notepad.Window(), VK_F11);
  EXPECT_TRUE(wt::WaitFor([&] { return notepad.Text() == "Hi 5!\r\n"; }, 10s)) << notepad.Text();
}

}  // namespace

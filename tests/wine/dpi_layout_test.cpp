// Every window of the program at the display's DPI, whatever it is (the suite runs at 96,
// 144 and 192): its size is its 96-DPI size times the scale, every caption fits the control
// that shows it and no self-sized label runs into a windowed control beside it; a window sent
// WM_DPICHANGED lays itself out at the new scale and back again to the pixel; and a
// screenshot of each window for the artefacts, named after the DPI.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/program_forms.h"
#include "base/dpi_scale.h"
#include "test_folder.h"
#include "platform/win32_ansi_code_page.h"
#include "keyfile/string_byte_sink.h"
#include "keyfile/key_file.h"
#include "fake_key_file_grid.h"
#include "desktop_record.h"
#include "editor/editor_window.h"
#include "playback/group_compiler.h"
#include "playback/hotkey_labels.h"
#include "platform/win32_text.h"
#include "playback/run_state.h"
#include "program_windows.h"
#include "ui/dpi.h"
#include "ui/panel.h"
#include "ui/static_text.h"
#include "ui/window_dc.h"
#include "wine_support.h"

namespace {

// A window, its size at 96 DPI and whether that size is the client's or the outer one.
struct WindowCase {
  const char* name;
  std::function<ui::Form&(const ProgramForms&)> form;
  SIZE size;
  bool outer;
};

const std::vector<WindowCase>& Windows() {
  static const std::vector<WindowCase> windows = {
      {"main_window",
       [](const ProgramForms& f) -> ui::Form& { return f.FmMain; },
       {261, 186},
       false},
      {"editor", [](const ProgramForms& f) -> ui::Form& { return f.FmKey; }, {740, 480}, true},
      {"set_text", [](const ProgramForms& f) -> ui::Form& { return f.FmText; }, {540, 361}, false},
      {"set_variable",
       [](const ProgramForms& f) -> ui::Form& { return f.FmVar; },
       {266, 218},
       false},
      {"playback",
       [](const ProgramForms& f) -> ui::Form& { return f.FmPlayback; },
       {300, 177},
       false},
      {"about", [](const ProgramForms& f) -> ui::Form& { return f.FmAbout; }, {266, 178}, false},
      {"set_hotkey",
       [](const ProgramForms& f) -> ui::Form& { return f.FmHotKey; },
       {422, 166},
       false},
  };
  return windows;
}

SIZE ShownSize(const ui::Form& form, bool outer) {
  if (outer) return {form.Width(), form.Height()};
  return {form.ClientWidth(), form.ClientHeight()};
}

// The caption of a control that shows one, and the room it has for it.
struct Caption {
  std::string text;
  int room = 0;
};

// A radio button or a check box: its box and the gap after it come before the text.
bool HasCheckBox(const ui::Control& control) {
  const ui::WinControl* windowed = control.AsWinControl();
  if (!windowed || !windowed->HandleAllocated()) return false;
  const LONG type = GetWindowLongA(windowed->Handle(), GWL_STYLE) & BS_TYPEMASK;
  char className[16] = {};
  GetClassNameA(windowed->Handle(), className, sizeof className);
  return lstrcmpiA(className, "Button") == 0 &&
         (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON || type == BS_AUTOCHECKBOX ||
          type == BS_CHECKBOX);
}

bool CaptionOf(const ui::Control& control, Caption& caption) {
  caption = {control.ShownCaption(), control.Width()};
  if (HasCheckBox(control))
    caption.room -= ui::SystemMetricForDpi(SM_CXMENUCHECK, control.Dpi()) + control.Scale(4);
  return !caption.text.empty();
}

int TextWidth(const ui::Control& control, const std::string& text) {
  const ui::WindowDc screen(nullptr);
  const HGDIOBJ old = SelectObject(screen.Get(), control.FontHandle());
  RECT rect = {0, 0, 0, 0};
  DrawTextW(screen.Get(), Wide(text).c_str(), -1, &rect, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(screen.Get(), old);
  return rect.right;
}

void ForEachControl(const ui::WinControl& parent, const std::function<void(ui::Control&)>& visit) {
  for (ui::Control* control : parent.Controls()) {
    visit(*control);
    if (const ui::WinControl* windowed = control->AsWinControl()) ForEachControl(*windowed, visit);
  }
}

// Every control's pixel bounds, in the order of the tree.
std::vector<RECT> AllBounds(const ui::Form& form) {
  std::vector<RECT> bounds;
  ForEachControl(form, [&](ui::Control& control) { bounds.push_back(control.BoundsRect()); });
  return bounds;
}

bool SameRects(const std::vector<RECT>& a, const std::vector<RECT>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!EqualRect(&a[i], &b[i])) return false;
  return true;
}

void SendDpiChanged(ui::Form& form, int dpi) {
  RECT suggested;
  GetWindowRect(form.Handle(), &suggested);
  SendMessageA(form.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
               reinterpret_cast<LPARAM>(&suggested));
}

class DpiLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    state_ = new RunState();
    desktop_ = new wt::DesktopRecord();
    forms_ = new ProgramForms(CreateProgramForms(wt::TestApplication(), *state_, *desktop_,
                                                 ui::Application::ExeFolder()));
  }
  static void TearDownTestSuite() {
    wt::TestApplication().DestroyForms();
    delete forms_;
    delete desktop_;
    delete state_;
  }

  static RunState* state_;
  static wt::DesktopRecord* desktop_;
  static ProgramForms* forms_;
};

RunState* DpiLayoutTest::state_ = nullptr;
wt::DesktopRecord* DpiLayoutTest::desktop_ = nullptr;
ProgramForms* DpiLayoutTest::forms_ = nullptr;

TEST_F(DpiLayoutTest, EveryWindowIsItsSizeTimesTheScale) {
  const int dpi = ui::WindowDpi(forms_->FmMain.Handle());
  EXPECT_EQ(dpi, ui::ScreenDpi());
  for (const WindowCase& window : Windows()) {
    const ui::Form& form = window.form(*forms_);
    EXPECT_EQ(form.Dpi(), dpi) << window.name;
    const SIZE shown = ShownSize(form, window.outer);
    EXPECT_LE(std::abs(shown.cx - window.size.cx * dpi / 96), 1) << window.name << " " << dpi;
    EXPECT_LE(std::abs(shown.cy - window.size.cy * dpi / 96), 1) << window.name << " " << dpi;
  }
}

TEST_F(DpiLayoutTest, EveryCaptionFitsItsControl) {
  for (const WindowCase& window : Windows()) {
    ui::Form& form = window.form(*forms_);
    std::vector<const ui::Control*> windowed;
    // The labels and the other controls without a window that show a caption.
    std::vector<const ui::Control*> captioned;
    ForEachControl(form, [&](ui::Control& control) {
      if (!control.Visible()) return;
      Caption caption;
      if (CaptionOf(control, caption)) {
        EXPECT_LE(TextWidth(control, caption.text), caption.room)
            << window.name << ": \"" << caption.text << "\"";
      }
      if (control.AsWinControl()) windowed.push_back(&control);
      if (control.AsGraphicControl() && !caption.text.empty()) captioned.push_back(&control);
    });
    // A windowed control hides the part of a caption drawn on its parent that runs under it.
    for (const ui::Control* drawn : captioned) {
      for (const ui::Control* other : windowed) {
        if (other->Parent() != drawn->Parent()) continue;
        const RECT a = drawn->BoundsRect();
        const RECT b = other->BoundsRect();
        RECT overlap;
        EXPECT_FALSE(IntersectRect(&overlap, &a, &b))
            << window.name << ": \"" << drawn->ShownCaption() << "\" runs under a control";
      }
    }
  }
}

TEST_F(DpiLayoutTest, WmDpiChangedLaysEachWindowOutAtTheNewScaleAndBack) {
  for (const WindowCase& window : Windows()) {
    ui::Form& form = window.form(*forms_);
    const int dpi = form.Dpi();
    const int other = dpi == 144 ? 192 : 144;
    const std::vector<RECT> before = AllBounds(form);
    const SIZE sizeBefore = ShownSize(form, window.outer);

    SendDpiChanged(form, other);
    EXPECT_EQ(form.Dpi(), other) << window.name;
    if (!window.outer) {
      // The editor is sizeable: it takes the suggested rectangle, which the test leaves alone.
      const SIZE shown = ShownSize(form, false);
      EXPECT_LE(std::abs(shown.cx - window.size.cx * other / 96), 1) << window.name;
      EXPECT_LE(std::abs(shown.cy - window.size.cy * other / 96), 1) << window.name;
    }
    ForEachControl(form, [&](ui::Control& control) {
      if (!control.Visible() || control.Width() == 0) return;
      EXPECT_EQ(control.Dpi(), other) << window.name;
    });

    SendDpiChanged(form, dpi);
    const SIZE sizeAfter = ShownSize(form, window.outer);
    EXPECT_EQ(sizeAfter.cx, sizeBefore.cx) << window.name;
    EXPECT_EQ(sizeAfter.cy, sizeBefore.cy) << window.name;
    EXPECT_TRUE(SameRects(AllBounds(form), before)) << window.name << " is not as it was";
  }
}

// The drawn frames are a pixel per ring at 96 DPI, times the scale: the counters' etched
// tile (its client area lies inside both rings) and a dialog's field panel (lowered outside,
// raised inside, then the panel's colour), read off the screen.
TEST_F(DpiLayoutTest, DrawnFramesAreAsWideAsTheScale) {
  ui::StaticText& counter = forms_->FmMain.StcTextTotal;
  const int ring = counter.Scale(1);
  RECT outer;
  GetWindowRect(counter.Handle(), &outer);
  POINT inner = {0, 0};
  ClientToScreen(counter.Handle(), &inner);
  EXPECT_EQ(inner.x - outer.left, 2 * ring);
  EXPECT_EQ(inner.y - outer.top, 2 * ring);

  ui::Form& about = forms_->FmAbout;
  ui::Panel& panel = forms_->FmAbout.Panel1;
  about.Show();
  about.Repaint();
  wt::PumpMessages();
  ASSERT_TRUE(wt::WaitOnScreen(about.Handle()));
  POINT origin = {0, panel.Height() / 2};
  ClientToScreen(panel.Handle(), &origin);
  const ui::WindowDc screen(nullptr);
  std::vector<COLORREF> row;
  for (int x = 0; x <= 2 * ring; ++x) row.push_back(GetPixel(screen.Get(), origin.x + x, origin.y));
  about.Hide();
  wt::PumpMessages();
  for (int x = 0; x < ring; ++x) {
    EXPECT_EQ(row[x], GetSysColor(COLOR_BTNSHADOW)) << x;
    EXPECT_EQ(row[ring + x], GetSysColor(COLOR_BTNHIGHLIGHT)) << ring + x;
  }
  EXPECT_NE(row[2 * ring], GetSysColor(COLOR_BTNHIGHLIGHT));
}

// Every text of the two hotkey lines, the ones that say why a run paused among them, stays on
// the main window: whole with the widest of the thirteen bare keys, in a shorter form with the
// widest combination; and the total of a run until stopped fits its box. A screenshot of the
// lines with a long combination for the artefacts.
TEST_F(DpiLayoutTest, EveryHotkeyCaptionStaysOnTheMainWindow) {
  TFmMain& main = forms_->FmMain;
  const std::string widest = "Ctrl+Alt+Shift+Win+Page Down";
  for (const std::string& key : {std::string("F10"), widest}) {
    const HotkeyCaption captions[] = {StartCaption(key),
                                      PauseCaption(key),
                                      PausedByUserCaption(false, key),
                                      PausedByUserCaption(true, key),
                                      PausedByFrontCaption(key),
                                      OwnWindowCaption(key)};
    for (const HotkeyCaption& caption : captions) {
      SCOPED_TRACE(caption.Text());
      main.ShowHotkey1Text(caption);
      EXPECT_LE(main.LblHotKeyAll.BoundsRect().right, main.ClientWidth() - main.Scale(6));
      EXPECT_NE(main.LblHotKeyAll.Caption().find("<" + key + ">"), std::string::npos);
      if (key == "F10") {
        EXPECT_EQ(main.LblHotKeyAll.Caption(), caption.Text());
      }
    }
    main.ShowHotkey2Text(GroupCaption(key));
    EXPECT_LE(main.LblHotKeyOne.BoundsRect().right, main.ClientWidth() - main.Scale(6)) << key;
    EXPECT_NE(main.LblHotKeyOne.Caption().find("<" + key + ">"), std::string::npos) << key;
    if (key == "F10") {
      EXPECT_EQ(main.LblHotKeyOne.Caption(), GroupCaption(key).Text());
    }
  }
  main.ShowHotkey1Text(StartCaption("Ctrl+Alt+Shift+Page Down"));
  main.ShowHotkey2Text(GroupCaption("Ctrl+Shift+F12"));
  main.Show();
  main.Repaint();
  wt::PumpMessages();
  EXPECT_TRUE(wt::WaitOnScreen(main.Handle()));
  RECT shown;
  GetWindowRect(main.Handle(), &shown);
  EXPECT_TRUE(wt::SaveScreenshot(
      ARTEFACT_DIR "/dpi" + std::to_string(main.Dpi()) + "_main_combination.bmp", shown));
  main.Hide();
  main.ShowTotal(kUntilStoppedTotal);
  EXPECT_LE(TextWidth(main.StcTextTotal, kUntilStoppedTotal),
            main.StcTextTotal.Width() - main.Scale(4));
  main.ShowHotkey1Text(PausedByFrontCaption("F11"));
  main.Show();
  main.Repaint();
  wt::PumpMessages();
  EXPECT_TRUE(wt::WaitOnScreen(main.Handle()));
  RECT area;
  GetWindowRect(main.Handle(), &area);
  EXPECT_TRUE(wt::SaveScreenshot(
      ARTEFACT_DIR "/dpi" + std::to_string(main.Dpi()) + "_main_paused.bmp", area));
  main.Hide();
  main.ShowTotal("0");
}

// A control as a failure names it: its caption, or else its window's class, and its bounds.
std::string Described(const ui::Control& control) {
  std::string name = control.ShownCaption();
  if (const ui::WinControl* windowed = control.AsWinControl(); name.empty() && windowed)
    name = wt::ClassName(windowed->Handle());
  const RECT r = control.BoundsRect();
  return "\"" + name + "\" at " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom);
}

// Each visible control ends inside its parent's client area, on the right and at the bottom,
// which sizing the window moves, and lies over no visible sibling.
void ExpectEveryControlWhole(const ui::Form& form) {
  ForEachControl(form, [&](ui::Control& control) {
    if (!control.Visible() || control.Width() == 0) return;
    const ui::WinControl& parent = *control.Parent();
    RECT room;
    GetClientRect(parent.Handle(), &room);
    const RECT bounds = control.BoundsRect();
    EXPECT_LE(bounds.right, room.right) << Described(control) << " is cut on the right";
    EXPECT_LE(bounds.bottom, room.bottom) << Described(control) << " is cut at the bottom";
    for (const ui::Control* sibling : parent.Controls()) {
      if (sibling == &control || !sibling->Visible() || sibling->Width() == 0) continue;
      const RECT other = sibling->BoundsRect();
      RECT overlap;
      EXPECT_FALSE(IntersectRect(&overlap, &bounds, &other))
          << Described(control) << " runs over " << Described(*sibling);
    }
  });
}

SIZE SizeAfterSizing(ui::Form& form, int width, int height) {
  SetWindowPos(form.Handle(), nullptr, 0, 0, width, height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  wt::PumpMessages();
  return {form.Width(), form.Height()};
}

// Sized smaller, the editor stops at the size at which every control is still whole and the
// grid shows all its rows above its scroll bar; a screenshot of it there for the artefacts.
TEST_F(DpiLayoutTest, TheEditorStopsAtTheSmallestSizeThatKeepsEveryControlWhole) {
  TFmKey& editor = forms_->FmKey;
  editor.Show();
  const SIZE before = {editor.Width(), editor.Height()};
  const int dpi = editor.Dpi();
  // Steps enough to need the scroll bar, with a typed text in the last row.
  editor.sg.ChangeModel([&] {
    for (const char* name : {"[Text]", "Page_Down", "Left_Win", "a", "b", "c", "d", "e"})
      editor.Grid().AddKeystroke(name, "a value of some width");
    editor.Grid().SetCell(1, KeystrokeGrid::kHoldRow, "50");
    editor.Grid().SetCell(1, KeystrokeGrid::kTypeTextRow, "1");
  });

  const SIZE smallest = SizeAfterSizing(editor, 50, 40);
  EXPECT_GT(smallest.cx, 50);
  EXPECT_GT(smallest.cy, 40);
  EXPECT_LT(smallest.cx, before.cx);
  // At 96 DPI the editor's own height has room for its rows and no more.
  EXPECT_LE(smallest.cy, before.cy);
  const SIZE smaller = SizeAfterSizing(editor, smallest.cx - 1, smallest.cy - 1);
  EXPECT_EQ(smaller.cx, smallest.cx);
  EXPECT_EQ(smaller.cy, smallest.cy);
  const SIZE wider = SizeAfterSizing(editor, smallest.cx + 1, smallest.cy);
  EXPECT_EQ(wider.cx, smallest.cx + 1);
  SizeAfterSizing(editor, smallest.cx, smallest.cy);

  ExpectEveryControlWhole(editor);
  SCROLLBARINFO bar = {sizeof bar};
  ASSERT_TRUE(GetScrollBarInfo(editor.sg.Handle(), OBJID_HSCROLL, &bar));
  EXPECT_FALSE(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
  RECT gridClient;
  GetClientRect(editor.sg.Handle(), &gridClient);
  const std::optional<RECT> lastRow = editor.sg.CellRect(0, KeystrokeGrid::kRowCount - 1);
  ASSERT_TRUE(lastRow);
  EXPECT_LE(lastRow->bottom, gridClient.bottom);

  editor.Repaint();
  wt::PumpMessages();
  EXPECT_TRUE(wt::WaitOnScreen(editor.Handle()));
  RECT area;
  GetWindowRect(editor.Handle(), &area);
  EXPECT_TRUE(
      wt::SaveScreenshot(ARTEFACT_DIR "/dpi" + std::to_string(dpi) + "_editor_smallest.bmp", area));

  editor.sg.ChangeModel([&] { editor.Grid().DeleteAll(); });
  SizeAfterSizing(editor, before.cx, before.cy);
  editor.Hide();
  wt::PumpMessages();
}

TEST_F(DpiLayoutTest, Screenshots) {
  forms_->FmMain.ShowHotkey1Text("Press <F11> key to make all keystrokes.");
  forms_->FmMain.ShowHotkey2Text("Press <F12> key to make a group of keystrokes.");
  SetCursorPos(5, 5);
  const std::string prefix = ARTEFACT_DIR "/dpi" + std::to_string(forms_->FmMain.Dpi()) + "_";
  for (const WindowCase& window : Windows()) {
    ui::Form& form = window.form(*forms_);
    form.Show();
    form.Repaint();
    wt::PumpMessages();
    EXPECT_TRUE(wt::WaitOnScreen(form.Handle())) << window.name;
    RECT area;
    GetWindowRect(form.Handle(), &area);
    EXPECT_TRUE(wt::SaveScreenshot(prefix + window.name + ".bmp", area)) << window.name;
    form.Hide();
    wt::PumpMessages();
  }
}

// Text of many scripts in the grid and in Set Text, in a face that has their letters (here
// Tahoma, linked to a CJK face; Wine draws the emoji as two missing glyphs), for a person to
// look at, at each DPI the suite runs at. A key step named by the Greek letter it types too.
TEST_F(DpiLayoutTest, ScreenshotsOfTextInManyScripts) {
  const std::string text = "Grüße Ελλάδα 日本語 😀 ✓";
  FakeKeyFileGrid grid;
  grid.state.font.name = "Tahoma";
  grid.state.font.height = -13;
  grid.AddStep(170, {"[Text]", text, "0", "0", "0", "10"});
  grid.AddStep(26, {"λ", "76", "0", "0", "0", "10"});
  StringByteSink bytes;
  WriteKeyFile(bytes, grid, 96, Win32AnsiCodePage());
  wt::TestFolder folder("dpi_layout");
  ASSERT_TRUE(folder.Made());
  const std::string path = folder.Path() + "scripts.swq";
  ASSERT_TRUE(wt::WriteFileBytes(path, bytes.Bytes()));
  forms_->Group->MarkSaved();  // the other tests' changes: nothing to ask about
  forms_->FmKey.LoadKeyFile(path);
  ASSERT_EQ(forms_->Group->Cell(1, kKeyValueRow), text);

  const std::string prefix = ARTEFACT_DIR "/dpi" + std::to_string(forms_->FmMain.Dpi()) + "_";
  const auto shoot = [&](ui::Form& form, const std::string& name) {
    SetCursorPos(5, 5);
    form.Show();
    form.Repaint();
    wt::PumpMessages();
    EXPECT_TRUE(wt::WaitOnScreen(form.Handle())) << name;
    RECT area;
    GetWindowRect(form.Handle(), &area);
    EXPECT_TRUE(wt::SaveScreenshot(prefix + name + ".bmp", area)) << name;
    form.Hide();
    wt::PumpMessages();
  };
  shoot(forms_->FmKey, "editor_scripts");
  forms_->FmText.SetFont(grid.state.font);
  forms_->FmText.MemoText.SetText(text);
  EXPECT_EQ(forms_->FmText.MemoText.Text(), text);
  shoot(forms_->FmText, "set_text_scripts");
}

}  // namespace

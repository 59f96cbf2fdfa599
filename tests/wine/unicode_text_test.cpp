// Text beyond the ANSI code page, through the toolkit and through the program's paths, set and
// read back exactly: in UTF-8 through the toolkit, and in UTF-16 through the system's W calls,
// against wide literals that the compiler made, so that no conversion of ours checks only
// itself. A form's caption, an edit, a memo and a combo box's items, before and after their
// windows exist; text typed as an input method types it, into edits with and without a key
// filter and into the grid's in-place editor; the grid's drawing and the widths that the grid
// and the labels measure; a message box; and a keystroke file in a folder named "Ελλάδα 日本",
// saved by the editor, opened by the main window's Open and by a drop, and named by the error
// of a drop of a file that is not there.
#include <gtest/gtest.h>
#include <windows.h>
#include <dlgs.h>

#include <algorithm>
#include <chrono>
#include <cwchar>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32_ansi_code_page.h"
#include "base/grid_geometry.h"
#include "drop.h"
#include "editor/keystroke_grid.h"
#include "editor/var_text.h"
#include "fake_key_file_grid.h"
#include "form_driver.h"
#include "keyfile/key_file.h"
#include "keyfile/string_byte_sink.h"
#include "message_box_reader.h"
#include "modal_steps.h"
#include "platform/win32_keyboard_state.h"
#include "platform/win32_text.h"
#include "program_windows.h"
#include "test_folder.h"
#include "ui/combo_box.h"
#include "ui/dpi.h"
#include "ui/drawing.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/gdi_text_measure.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/selected_object.h"
#include "ui/string_grid.h"
#include "wine_support.h"

namespace {

using namespace std::chrono_literals;

constexpr char kText[] = "Grüße Ελλάδα 日本語 😀 ✓";
constexpr wchar_t kWideText[] = L"Grüße Ελλάδα 日本語 😀 ✓";
constexpr char kOther[] = "✓ 😀 日本語 Ελλάδα Grüße";
constexpr wchar_t kWideOther[] = L"✓ 😀 日本語 Ελλάδα Grüße";

std::wstring WideWindowText(HWND hwnd) {
  std::wstring text(GetWindowTextLengthW(hwnd) + 1, L'\0');
  text.resize(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size())));
  return text;
}

std::wstring WideComboItem(HWND combo, int index) {
  std::wstring text(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0) + 1, L'\0');
  text.resize(SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data())));
  return text;
}

FontInfo Tahoma() {
  FontInfo font;
  font.name = "Tahoma";
  font.height = -13;
  return font;
}

class TextForm : public ui::Form {
 public:
  TextForm()
      : ui::Form("UnicodeTextForm"), edit(*this), filtered(*this), memo(*this), combo(*this) {
    SetClientSize(420, 200);
    edit.SetBounds(10, 10, 400, 21);
    filtered.SetBounds(10, 40, 100, 21);
    memo.SetBounds(10, 70, 400, 60);
    combo.SetBounds(10, 140, 400, 21);
  }

  ui::Edit edit;
  ui::Edit filtered;
  ui::Memo memo;
  ui::ComboBox combo;
};

class UnicodeToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override { form_ = &wt::TestApplication().CreateForm<TextForm>(); }
  void TearDown() override { wt::TestApplication().DestroyForms(); }

  TextForm* form_ = nullptr;
};

TEST_F(UnicodeToolkitTest, TextIsReadBackExactlyBeforeAndAfterTheWindowsAreMade) {
  TextForm& form = *form_;
  struct Case {
    const char* what;
    std::function<void(const std::string&)> set;
    std::function<std::string()> read;   // through the toolkit
    std::function<std::wstring()> wide;  // through the system
  };
  const Case cases[] = {
      {"a form's caption", [&](const std::string& text) { form.SetCaption(text); },
       [&] { return form.HandleText(); }, [&] { return WideWindowText(form.Handle()); }},
      {"an edit", [&](const std::string& text) { form.edit.SetText(text); },
       [&] { return form.edit.Text(); }, [&] { return WideWindowText(form.edit.Handle()); }},
      {"a memo", [&](const std::string& text) { form.memo.SetText(text); },
       [&] { return form.memo.Text(); }, [&] { return WideWindowText(form.memo.Handle()); }},
      {"a combo box's item",
       [&](const std::string& text) {
         form.combo.SetItems({"first", text});
         form.combo.SetItemIndex(1);
       },
       [&] { return form.combo.Text(); }, [&] { return WideComboItem(form.combo.Handle(), 1); }},
  };
  // The first text is kept until the windows are made with it, the second goes to them.
  struct Pass {
    const char* text;
    const wchar_t* wide;
  };
  for (const Pass& pass : {Pass{kText, kWideText}, Pass{kOther, kWideOther}}) {
    for (const Case& c : cases) c.set(pass.text);
    if (!form.HandleAllocated()) {
      ASSERT_TRUE(wt::ShowInFront(form));
    }
    for (const Case& c : cases) {
      EXPECT_EQ(c.read(), pass.text) << c.what;
      EXPECT_TRUE(c.wide() == pass.wide) << c.what;
    }
  }
}

// Each UTF-16 unit reaches the filter as it was typed: a character whose low byte is a digit
// (İ U+0130) is not taken for that digit, nor are digits of other scripts (٢ U+0662, ３ U+FF13).
TEST_F(UnicodeToolkitTest, TypedTextReachesTheEditsAndTheirFiltersAsCharacters) {
  std::u32string seen;
  form_->edit.OnKeyPress = [&](char32_t& key) { seen += key; };
  form_->filtered.OnKeyPress = [](char32_t& key) { StepKeyFilter(key); };
  ASSERT_TRUE(wt::ShowInFront(*form_));

  form_->edit.Focus();
  wt::TypeUnicode(kText);
  EXPECT_EQ(form_->edit.Text(), kText);
  EXPECT_TRUE(WideWindowText(form_->edit.Handle()) == kWideText);
  EXPECT_TRUE(seen == std::u32string(std::begin(kWideText), std::end(kWideText) - 1));

  form_->filtered.Focus();
  wt::TypeUnicode("1İ٢３4");
  EXPECT_EQ(form_->filtered.Text(), "14");
}

TEST_F(UnicodeToolkitTest, AMessageBoxShowsItsTextAndCaption) {
  ASSERT_TRUE(wt::ShowInFront(*form_));
  wt::MessageBoxReader reader;
  wt::TestApplication().ShowMessageBox(kText, kOther, MB_OK);
  const wt::MessageBoxInfo& box = reader.Box();
  ASSERT_NE(box.hwnd, nullptr);
  EXPECT_EQ(box.text, kText);
  EXPECT_EQ(box.caption, kOther);
}

// The size DrawTextW gives the wide text in the label's font.
TEST_F(UnicodeToolkitTest, ALabelSizesItselfToTheCharactersOfItsCaption) {
  ui::Label label(*form_);
  label.SetFont(Tahoma());
  label.SetCaption(kText);
  HDC screen = GetDC(nullptr);
  RECT rect = {0, 0, 0, 0};
  {
    ui::SelectedObject font(screen, label.FontHandle());
    DrawTextW(screen, kWideText, -1, &rect, DT_LEFT | DT_EXPANDTABS | DT_CALCRECT);
  }
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(label.Width(), rect.right);
  EXPECT_EQ(label.Height(), rect.bottom);
}

// A grid on a form, over a model of its own.
class GridForm : public ui::Form {
 public:
  explicit GridForm(KeystrokeGrid& model) : ui::Form("UnicodeGridForm"), grid(*this, model) {
    SetClientSize(620, 220);
    grid.SetBounds(0, 0, 620, 220);
  }

  ui::StringGrid grid;
};

class UnicodeGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model_.SetFont(Tahoma());
    model_.AddKeystroke("a", "65");
    model_.AddKeystroke("b", "66");
    model_.SetColWidth(1, 500);
    form_ = &wt::TestApplication().CreateForm<GridForm>(model_);
    form_->grid.ModelChanged();
    ASSERT_TRUE(wt::ShowInFront(*form_));
    ASSERT_TRUE(wt::WaitInApp([&] { return form_->grid.Focused(); }));
  }
  void TearDown() override { wt::TestApplication().DestroyForms(); }

  ui::GdiTextMeasure measure_;
  Win32KeyboardState keyboard_;
  KeystrokeGrid model_{measure_, keyboard_};
  GridForm* form_ = nullptr;
};

// The first character typed on the grid opens the editor and goes into it with the rest.
TEST_F(UnicodeGridTest, TextTypedIntoTheCellEditorIsStoredAsTyped) {
  form_->grid.MoveTo(1, 1);
  wt::TypeUnicode(kText);
  ASSERT_TRUE(form_->grid.Editing());
  EXPECT_TRUE(WideWindowText(form_->grid.EditorHandle()) == kWideText);
  wt::PressKey(VK_RETURN);
  EXPECT_FALSE(form_->grid.Editing());
  EXPECT_EQ(model_.Cell(1, 1), kText);
}

// Width and ink as GetTextExtentPoint32W and ExtTextOutW give the wide text in the grid's font.
TEST_F(UnicodeGridTest, TheGridMeasuresAndDrawsTheCharactersOfItsCells) {
  ui::GdiFont font = ui::CreateFontHandle(Tahoma());
  HDC screen = GetDC(nullptr);
  SIZE extent = {0, 0};
  {
    ui::SelectedObject selected(screen, font.Get());
    GetTextExtentPoint32W(screen, kWideText, static_cast<int>(wcslen(kWideText)), &extent);
  }
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(measure_.LineWidth(Tahoma(), kText), extent.cx);

  // The cell's text, in black on white, against the same text drawn alone at its origin.
  model_.SetCell(1, 1, kText);
  form_->grid.MoveTo(1, 0);
  form_->grid.Repaint();
  wt::PumpApp();
  const std::optional<RECT> shown = form_->grid.CellRect(1, 1);
  ASSERT_TRUE(shown);
  const RECT cell = *shown;
  const int width = cell.right - cell.left;
  const int height = cell.bottom - cell.top;
  const auto inkOf = [&](HDC dc, int left, int top) {
    std::vector<bool> ink;
    for (int y = top; y < top + height - 1; ++y)
      for (int x = left; x < left + width - 1; ++x)
        ink.push_back(GetRValue(GetPixel(dc, x, y)) < 128);
    return ink;
  };
  HDC gridDc = GetDC(form_->grid.Handle());
  const std::vector<bool> drawn = inkOf(gridDc, cell.left, cell.top);
  HDC memory = CreateCompatibleDC(gridDc);
  HBITMAP bitmap = CreateCompatibleBitmap(gridDc, width, height);
  ReleaseDC(form_->grid.Handle(), gridDc);
  HGDIOBJ old = SelectObject(memory, bitmap);
  std::vector<bool> alone;
  {
    ui::SelectedObject selected(memory, form_->grid.FontHandle());
    const RECT all = {0, 0, width, height};
    SetBkColor(memory, RGB(255, 255, 255));
    SetTextColor(memory, RGB(0, 0, 0));
    const GridPoint origin = GridGeometry::TextOrigin(1, {0, 0, width, height}, Tahoma().height,
                                                      ui::WindowDpi(form_->grid.Handle()));
    ExtTextOutW(memory, origin.x, origin.y, ETO_OPAQUE | ETO_CLIPPED, &all, kWideText,
                static_cast<UINT>(wcslen(kWideText)), nullptr);
    alone = inkOf(memory, 0, 0);
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EXPECT_NE(std::count(drawn.begin(), drawn.end(), true), 0);
  EXPECT_EQ(drawn, alone);
}

std::string KeyFileBytes(const std::string& stepName, const std::string& repeat) {
  FakeKeyFileGrid grid;
  grid.state.repeatText = repeat;
  grid.AddStep(40, {stepName, "65", "0", "0", "0", "0"});
  StringByteSink sink;
  WriteKeyFile(sink, grid, 96, Win32AnsiCodePage());
  return sink.Bytes();
}

// Answers the next file dialog of this process from a thread of its own, while the test's
// thread sits in the dialog's loop: the path as the file name, then OK.
class FileDialogAnswer {
 public:
  explicit FileDialogAnswer(const std::string& path)
      : thread_([this, path] { answered_ = wt::AnswerFileDialog(path); }) {}
  ~FileDialogAnswer() { Answered(); }
  FileDialogAnswer(const FileDialogAnswer&) = delete;
  FileDialogAnswer& operator=(const FileDialogAnswer&) = delete;

  bool Answered() {
    if (thread_.joinable()) thread_.join();
    return answered_;
  }

 private:
  bool answered_ = false;
  std::thread thread_;
};

class UnicodePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testFolder_.Made()) << folder_;
    ASSERT_TRUE(wt::WaitInApp([&] { return IsWindowVisible(FmMain.Handle()) != FALSE; }));
    hotKeySteps_.steps = [this] { FmHotKey.BtnOk.Click(); };
  }

  // The hotkey dialog has been shown and closed again.
  bool HotkeysOffered(int times) {
    return wt::WaitInApp([&] { return hotKeySteps_.shown == times && !FmHotKey.Visible(); });
  }

  std::string FirstStep() { return std::string(FmKey.Grid().Cell(1, 0)); }

  RunState state_;
  wt::ProgramWindows windows_{state_};
  TFmMain& FmMain = windows_.FmMain;
  TFmKey& FmKey = windows_.FmKey;
  TFmHotKey& FmHotKey = windows_.FmHotKey;
  wt::ModalSteps keySteps_{FmKey, nullptr};
  wt::ModalSteps hotKeySteps_{FmHotKey, nullptr};
  wt::ModalStepsRunner modalSteps_{&keySteps_, &hotKeySteps_};
  wt::TestFolder testFolder_{"swq_unicode_", "Ελλάδα 日本"};
  const std::string folder_ = testFolder_.Path();
};

TEST_F(UnicodePathTest, AGroupSavedByTheEditorIsOpenedByOpenAndByADrop) {
  const std::string path = folder_ + "Grüße 😀.swq";
  FmKey.AddKeystroke("q", "81");
  keySteps_.steps = [&] {
    FileDialogAnswer answer(path);
    FmKey.SBtnSave.Click();
    EXPECT_TRUE(answer.Answered());
    FmKey.BtnExit.Click();
  };
  ASSERT_EQ(FmKey.ShowModal(), ui::mrCancel);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((Wide(folder_) + L"*.swq").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE) << "nothing saved in " << folder_;
  FindClose(search);
  EXPECT_TRUE(std::wstring(found.cFileName) == L"Grüße 😀.swq");

  FmKey.SBtnClear.Click();
  FmKey.Grid().Document().MarkSaved();  // the question before Open has tests of its own
  {
    FileDialogAnswer answer(path);
    FmMain.SBtnOpen.Click();
    EXPECT_TRUE(answer.Answered());
  }
  ASSERT_TRUE(HotkeysOffered(1));
  EXPECT_EQ(FirstStep(), "q");

  ASSERT_TRUE(wt::WriteFileBytes(path, KeyFileBytes("z", "6")));
  wt::PostDrop(FmMain.Handle(), {path});
  ASSERT_TRUE(HotkeysOffered(2));
  EXPECT_EQ(FirstStep(), "z");
  EXPECT_EQ(state_.TotalTimes, 6);
}

TEST_F(UnicodePathTest, ADropOfAMissingFileNamesItsFullPath) {
  const std::string missing = folder_ + "gone ✓.swq";
  wt::MessageBoxReader reader;
  wt::PostDrop(FmMain.Handle(), {missing});
  ASSERT_TRUE(wt::WaitInApp([&] { return reader.Finished(); }, 15s));
  const wt::MessageBoxInfo& box = reader.Box();
  ASSERT_NE(box.hwnd, nullptr);
  EXPECT_EQ(box.text.rfind("Cannot open file \"" + missing + "\". ", 0), 0u) << box.text;
  EXPECT_EQ(hotKeySteps_.shown, 0);
}

}  // namespace

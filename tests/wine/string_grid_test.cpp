// The string grid control on a real window: text widths measured in real fonts, the fixed
// column staying in view while the others scroll, the current cell and the selection under
// keys and mouse, in-place editing with typed keys, Tab leaving the grid, double clicks and
// context menus told to the owner, and cells marked with a warning.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/cell_warning.h"
#include "editor/keystroke_grid.h"
#include "form_driver.h"
#include "program_windows.h"
#include "base/font_info.h"
#include "platform/win32_text.h"
#include "ui/dpi.h"
#include "ui/drawing.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/gdi_text_measure.h"
#include "ui/label.h"
#include "ui/selected_object.h"
#include "ui/string_grid.h"
#include "wine_support.h"

namespace {

FontInfo MakeFont(const char* name, int32_t height, uint8_t style = 0) {
  FontInfo font;
  font.name = name;
  font.height = height;
  font.style = style;
  return font;
}

// The right edge of the ink of text drawn in font at x = 0: one past its rightmost dark
// pixel.
int InkRight(const FontInfo& font, const std::string& text) {
  constexpr int kWidth = 600;
  constexpr int kHeight = 80;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
  ReleaseDC(nullptr, screen);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  ui::GdiFont handle = ui::CreateFontHandle(font);
  int right = 0;
  {
    ui::SelectedObject selected(dc, handle.Get());
    const RECT all = {0, 0, kWidth, kHeight};
    ui::FillSolid(dc, all, RGB(255, 255, 255));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 0, 0, text.data(), static_cast<int>(text.size()));
    for (int x = 0; x < kWidth; ++x) {
      for (int y = 0; y < kHeight; ++y) {
        if (GetRValue(GetPixel(dc, x, y)) < 128) right = x + 1;
      }
    }
  }
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return right;
}

TEST(GdiTextMeasureTest, MeasuresAsALabelSizesItselfAndTheTextFits) {
  ui::Form& form = wt::TestApplication().CreateForm<ui::Form>("MeasureTestForm");
  auto label = std::make_unique<ui::Label>(form);
  label->SetShowAccelChar(false);
  ui::GdiTextMeasure measure;
  const FontInfo fonts[] = {MakeFont("MS Sans Serif", -11), MakeFont("Tahoma", -13),
                            MakeFont("Tahoma", -20, FontInfo::kBold),
                            MakeFont("DejaVu Sans Mono", -16)};
  const char* texts[] = {"Key Name", "Time(millisecond)", "WWW", "Page_Down", "[Variable]"};
  for (const FontInfo& font : fonts) {
    label->SetFont(font);
    for (const char* text : texts) {
      SCOPED_TRACE(font.name + " " + std::to_string(font.height) + " '" + text + "'");
      const int width = measure.LineWidth(font, text);
      label->SetCaption(text);
      EXPECT_EQ(width, label->Width());
      // The drawn text fits in its width and fills most of it.
      const int ink = InkRight(font, text);
      EXPECT_LE(ink, width + 1);
      EXPECT_GE(ink, width * 9 / 10);
    }
  }
  label.reset();
  wt::TestApplication().DestroyForms();
}

TEST(GdiTextMeasureTest, FollowsTheFaceAndTheHeight) {
  ui::GdiTextMeasure measure;
  const FontInfo mono = MakeFont("DejaVu Sans Mono", -16);
  EXPECT_EQ(measure.LineWidth(mono, "iiii"), measure.LineWidth(mono, "WWWW"));
  const FontInfo sans = MakeFont("Tahoma", -13);
  EXPECT_LT(measure.LineWidth(sans, "iiii") * 2, measure.LineWidth(sans, "WWWW"));
  const int small = measure.LineWidth(sans, "Time(millisecond)");
  const int large = measure.LineWidth(MakeFont("Tahoma", -26), "Time(millisecond)");
  EXPECT_NEAR(large, 2 * small, small / 10);
  // A blank of an ordinary font is far narrower than the default column width.
  EXPECT_LT(measure.LineWidth(MakeFont("Tahoma", -11), " "), KeystrokeGrid::kDefaultColWidth);
}

class NoKeysHeld : public KeyboardState {
 public:
  int16_t GetKeyState(uint8_t) override { return 0; }
  KeyStates GetKeyboardState() override { return {}; }
  int ToUnicode(uint8_t, uint32_t, const KeyStates&, std::string&) override { return 0; }
};

// A form with the grid and an edit field after it, which Tab reaches from the grid.
class GridForm : public ui::Form {
 public:
  explicit GridForm(KeystrokeGrid& model)
      : ui::Form("StringGridTestForm"), grid(*this, model), after(*this) {
    SetCaption("Grid");
    SetClientSize(520, 260);
    grid.SetBounds(0, 0, 520, 220);
    after.SetBounds(10, 228, 120, 21);
  }

  ui::StringGrid grid;
  ui::Edit after;
};

class StringGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model_.SetFont(MakeFont("Tahoma", -13));
    form_ = &wt::TestApplication().CreateForm<GridForm>(model_);
    ASSERT_TRUE(wt::ShowInFront(*form_));
    ASSERT_TRUE(wt::WaitInApp([&] { return Grid().Focused(); }));
  }
  void TearDown() override { wt::TestApplication().DestroyForms(); }

  ui::StringGrid& Grid() { return form_->grid; }

  // Steps of the given widths, one after another, the current cell back at column 1.
  void AddSteps(int count, int width) {
    for (int i = 0; i < count; ++i) {
      model_.AddKeystroke("k" + std::to_string(i + 1), std::to_string(65 + i));
      model_.SetColWidth(model_.Col() - 1, width);
    }
    model_.SetCurrentCell(1, 0);
    Grid().ModelChanged();
  }

  void ExpectCurrent(int col, int row) {
    EXPECT_EQ(model_.Col(), col);
    EXPECT_EQ(model_.Row(), row);
  }

  // Presses the left button on the cell's centre.
  void ClickCell(int col, int row) {
    const std::optional<RECT> rect = Grid().CellRect(col, row);
    ASSERT_TRUE(rect);
    const int x = (rect->left + rect->right) / 2;
    const int y = (rect->top + rect->bottom) / 2;
    SendMessageA(Grid().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(Grid().Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    wt::PumpApp();
  }

  // The grid's picture as it is on the screen, one COLORREF per pixel, rows from the top.
  std::vector<COLORREF> Picture(const RECT& area) {
    Grid().Repaint();
    wt::PumpApp();
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(Grid().Handle());
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    ReleaseDC(Grid().Handle(), dc);
    return pixels;
  }

  // The horizontal bar's picture as it is on the screen; with fill, the part between its arrows
  // is painted over in that colour first.
  std::vector<COLORREF> BarPicture(std::optional<COLORREF> fill = std::nullopt) {
    SCROLLBARINFO bar = {sizeof bar};
    RECT frame;
    if (!GetScrollBarInfo(Grid().Handle(), OBJID_HSCROLL, &bar) ||
        !GetWindowRect(Grid().Handle(), &frame))
      return {};
    RECT area = bar.rcScrollBar;
    OffsetRect(&area, -frame.left, -frame.top);
    HDC dc = GetWindowDC(Grid().Handle());
    std::vector<COLORREF> pixels;
    if (fill) {
      const int arrow = ui::SystemMetricForDpi(SM_CXHSCROLL, ui::WindowDpi(Grid().Handle()));
      const RECT interior = {area.left + arrow, area.top, area.right - arrow, area.bottom};
      ui::FillSolid(dc, interior, *fill);
    }
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    ReleaseDC(Grid().Handle(), dc);
    return pixels;
  }

  ui::GdiTextMeasure measure_;
  NoKeysHeld keyboard_;
  KeystrokeGrid model_{measure_, keyboard_};
  GridForm* form_ = nullptr;
};

TEST_F(StringGridTest, TheFixedColumnStaysInViewWhenTheOthersScroll) {
  AddSteps(20, 60);
  SCROLLINFO info = {sizeof info, SIF_ALL};
  ASSERT_TRUE(GetScrollInfo(Grid().Handle(), SB_HORZ, &info));
  EXPECT_EQ(info.nMin, 1);
  EXPECT_EQ(info.nMax, 21);
  EXPECT_LT(static_cast<int>(info.nPage), 21);

  const RECT titles = {0, 0, KeystrokeGrid::kTitleColWidth, 186};
  const RECT steps = {KeystrokeGrid::kTitleColWidth + 1, 0, 400, 186};
  const std::vector<COLORREF> titlesBefore = Picture(titles);
  const std::vector<COLORREF> stepsBefore = Picture(steps);
  // The titles are really drawn: some of the column's pixels are dark.
  EXPECT_TRUE(std::any_of(titlesBefore.begin(), titlesBefore.end(),
                          [](COLORREF pixel) { return GetGValue(pixel) < 100; }));

  SendMessageA(Grid().Handle(), WM_HSCROLL, SB_RIGHT, 0);
  EXPECT_GT(Grid().LeftCol(), 1);
  EXPECT_FALSE(Grid().CellRect(1, 0));
  ASSERT_TRUE(Grid().CellRect(0, 5));
  EXPECT_EQ(Grid().CellRect(0, 5)->left, 0);
  EXPECT_EQ(Picture(titles), titlesBefore);
  EXPECT_NE(Picture(steps), stepsBefore);
  // Scrolling moves the view, not the current cell.
  ExpectCurrent(1, 0);

  // End brings the last column into view the same way.
  SendMessageA(Grid().Handle(), WM_HSCROLL, SB_LEFT, 0);
  EXPECT_EQ(Grid().LeftCol(), 1);
  wt::PressKey(VK_END);
  ExpectCurrent(21, 0);
  EXPECT_TRUE(Grid().CellRect(21, 0));
  EXPECT_EQ(Picture(titles), titlesBefore);
}

TEST_F(StringGridTest, TheScrollBarGoesWhenEveryColumnFits) {
  AddSteps(2, 40);
  SCROLLINFO info = {sizeof info, SIF_ALL};
  GetScrollInfo(Grid().Handle(), SB_HORZ, &info);
  EXPECT_GT(static_cast<int>(info.nPage), info.nMax - info.nMin);
  SendMessageA(Grid().Handle(), WM_HSCROLL, SB_RIGHT, 0);
  EXPECT_EQ(Grid().LeftCol(), 1);
}

// Where only the thumb moves, the grid draws the bar between its arrows itself: what it draws
// is what the system draws for the same bar, wherever the thumb goes, and nothing of the
// old picture stays.
TEST_F(StringGridTest, AScrolledBarLooksAsTheSystemDrawsIt) {
  AddSteps(60, 40);
  // The mouse away from the bar, whose looks it changes.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  wt::PumpApp();
  SCROLLINFO info = {sizeof info, SIF_ALL};
  ASSERT_TRUE(GetScrollInfo(Grid().Handle(), SB_HORZ, &info));
  const int last = info.nMax - static_cast<int>(info.nPage) + 1;
  ASSERT_GT(last, 10);
  for (const int leftCol : {last, last / 2, 2, 1, last}) {
    BarPicture(RGB(255, 0, 255));
    Grid().SetLeftCol(leftCol);
    const std::vector<COLORREF> drawn = BarPicture();
    RedrawWindow(Grid().Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    const std::vector<COLORREF> system = BarPicture();
    ASSERT_FALSE(system.empty());
    EXPECT_EQ(drawn, system) << "left column " << leftCol;
  }
}

TEST_F(StringGridTest, KeysMoveTheCurrentCellButNeverOntoTheFixedColumn) {
  AddSteps(3, 40);
  struct Step {
    BYTE key;
    bool ctrl;
    int col;
    int row;
  };
  constexpr int kLast = KeystrokeGrid::kRowCount - 1;
  const Step steps[] = {
      {VK_RIGHT, false, 2, 0},   {VK_DOWN, false, 2, 1},      {VK_LEFT, false, 1, 1},
      {VK_LEFT, false, 1, 1},    {VK_NEXT, false, 1, kLast},  {VK_DOWN, false, 1, kLast},
      {VK_END, false, 4, kLast}, {VK_RIGHT, false, 4, kLast}, {VK_PRIOR, false, 4, 0},
      {VK_UP, false, 4, 0},      {VK_HOME, false, 1, 0},      {VK_END, true, 4, kLast},
      {VK_HOME, true, 1, 0}};
  for (const Step& step : steps) {
    SCOPED_TRACE("key " + std::to_string(step.key));
    wt::PressKey(step.key, step.ctrl ? wt::kCtrl : 0);
    ExpectCurrent(step.col, step.row);
  }
}

TEST_F(StringGridTest, TheMouseSelectsCellsOutsideTheFixedColumn) {
  AddSteps(3, 40);
  ClickCell(2, 3);
  ExpectCurrent(2, 3);
  ClickCell(0, 1);
  ExpectCurrent(2, 3);
  EXPECT_FALSE(Grid().Editing());
  // A second click on the current cell opens its editor.
  ClickCell(2, 3);
  EXPECT_TRUE(Grid().Editing());
  EXPECT_EQ(GetFocus(), Grid().EditorHandle());
}

TEST_F(StringGridTest, EditsInPlaceAndStoresTheTextAsTyped) {
  AddSteps(2, 40);
  struct Case {
    const char* name;
    std::vector<BYTE> opening;  // keys that open the editor, or none: typing opens it
    std::string typed;
    BYTE closing;
    std::string stored;
  };
  const Case cases[] = {
      {"F2 selects the text, typing replaces it", {VK_F2}, "x 1", VK_RETURN, "x 1"},
      {"typing opens the editor", {}, "hello", VK_RETURN, "hello"},
      {"Enter opens it too", {VK_RETURN}, "-007", VK_RETURN, "-007"},
      {"Esc drops the typing", {VK_F2}, "lost", VK_ESCAPE, "66"},
      {"Backspace opens it and clears the cell", {}, "\b", VK_RETURN, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model_.SetCell(2, 1, "66");
    Grid().MoveTo(2, 1);
    for (BYTE key : c.opening) wt::PressKey(key);
    if (c.typed == "\b")
      wt::PressKey(VK_BACK);
    else
      wt::TypeText(c.typed);
    EXPECT_TRUE(Grid().Editing());
    wt::PressKey(c.closing);
    EXPECT_FALSE(Grid().Editing());
    EXPECT_TRUE(Grid().Focused());
    EXPECT_EQ(model_.Cell(2, 1), c.stored);
    EXPECT_EQ(model_.ColCount(), 4);
  }
}

TEST_F(StringGridTest, TypingIntoTheInsertionColumnAddsNoColumn) {
  const std::vector<int> widths = model_.ColWidths();
  wt::TypeText("65");
  wt::PressKey(VK_RETURN);
  EXPECT_EQ(model_.Cell(1, 0), "65");
  EXPECT_EQ(model_.ColCount(), 2);
  EXPECT_EQ(model_.ColWidths(), widths);
}

TEST_F(StringGridTest, LeavingTheEditorStoresItsText) {
  AddSteps(2, 40);
  Grid().MoveTo(1, 5);
  wt::TypeText("250");
  ASSERT_TRUE(Grid().Editing());
  wt::PressKey(VK_TAB);
  EXPECT_EQ(GetFocus(), form_->after.Handle());
  EXPECT_FALSE(Grid().Editing());
  EXPECT_EQ(model_.Cell(1, 5), "250");
  // Shift+Tab goes back to the grid.
  wt::PressKey(VK_TAB, wt::kShift);
  EXPECT_TRUE(Grid().Focused());
  // The down arrow stores the text too, and moves on.
  Grid().MoveTo(1, 4);
  wt::TypeText("1");
  wt::PressKey(VK_DOWN);
  EXPECT_EQ(model_.Cell(1, 4), "1");
  ExpectCurrent(1, 5);
}

TEST_F(StringGridTest, OpeningAndClosingTheEditorKeepsLineBreaks) {
  model_.AddKeystroke("[Text]", "first line\r\nsecond line");
  model_.SetCurrentCell(1, 1);
  Grid().ModelChanged();
  wt::PressKey(VK_F2);
  ASSERT_TRUE(Grid().Editing());
  wt::PressKey(VK_RETURN);
  EXPECT_EQ(model_.Cell(1, 1), "first line\r\nsecond line");
}

// A cell and a width changed under the grid while the user types in a cell (the recorder's
// hold of a key that came up here): the view takes the new width and the editor stays open
// on its cell, beside the wider column, with what was typed.
TEST_F(StringGridTest, CellsChangedTakesTheNewWidthsAndKeepsTheEditorOpen) {
  AddSteps(2, 40);
  Grid().MoveTo(2, 3);
  wt::TypeText("ab");
  ASSERT_TRUE(Grid().Editing());
  model_.SetCell(1, KeystrokeGrid::kHoldRow, "10000");
  model_.SetColWidth(1, 90);
  Grid().CellsChanged();
  EXPECT_TRUE(Grid().Editing());
  const RECT widened = *Grid().CellRect(1, 0);
  EXPECT_EQ(widened.right - widened.left, ScaleForDpi(90, Grid().Dpi()));
  RECT editor;
  GetWindowRect(Grid().EditorHandle(), &editor);
  MapWindowPoints(nullptr, Grid().Handle(), reinterpret_cast<POINT*>(&editor), 2);
  EXPECT_EQ(editor.left, Grid().CellRect(2, 3)->left + ScaleForDpi(1, Grid().Dpi()));
  wt::TypeText("c");
  wt::PressKey(VK_RETURN);
  EXPECT_EQ(model_.Cell(2, 3), "abc");
  EXPECT_EQ(model_.Cell(1, KeystrokeGrid::kHoldRow), "10000");
}

TEST_F(StringGridTest, TheEditorSitsOnItsCellWhereTheTextIsDrawn) {
  AddSteps(2, 60);
  Grid().MoveTo(2, 3);
  wt::PressKey(VK_F2);
  ASSERT_TRUE(Grid().Editing());
  const RECT cell = *Grid().CellRect(2, 3);
  RECT editor;
  GetWindowRect(Grid().EditorHandle(), &editor);
  MapWindowPoints(nullptr, Grid().Handle(), reinterpret_cast<POINT*>(&editor), 2);
  EXPECT_EQ(editor.left, cell.left + 1);
  EXPECT_EQ(editor.right, cell.right);
  EXPECT_GE(editor.top, cell.top);
  EXPECT_LE(editor.bottom, cell.bottom);
  // A model change under an open editor closes it without storing.
  model_.SetCell(2, 3, "kept");
  Grid().ModelChanged();
  EXPECT_FALSE(Grid().Editing());
  EXPECT_EQ(model_.Cell(2, 3), "kept");
  EXPECT_TRUE(Grid().Focused());
}

// The colour of a cell's corner, away from its text.
COLORREF CornerPixel(ui::StringGrid& grid, int col, int row) {
  const RECT cell = *grid.CellRect(col, row);
  grid.Repaint();
  wt::PumpApp();
  HDC dc = GetDC(grid.Handle());
  const COLORREF pixel = GetPixel(dc, cell.right - 3, cell.top + 3);
  ReleaseDC(grid.Handle(), dc);
  return pixel;
}

// How many of a cell's pixels pass test.
int CountPixels(ui::StringGrid& grid, int col, int row, const std::function<bool(COLORREF)>& test) {
  const RECT cell = *grid.CellRect(col, row);
  grid.Repaint();
  wt::PumpApp();
  HDC dc = GetDC(grid.Handle());
  int count = 0;
  for (int y = cell.top; y < cell.bottom; ++y) {
    for (int x = cell.left; x < cell.right; ++x) count += test(GetPixel(dc, x, y)) ? 1 : 0;
  }
  ReleaseDC(grid.Handle(), dc);
  return count;
}

bool Reddish(COLORREF pixel) {
  return GetRValue(pixel) > 150 && GetRValue(pixel) > GetGValue(pixel) + 60 &&
         GetRValue(pixel) > GetBValue(pixel) + 60;
}

class StringGridSelectionTest : public StringGridTest {
 protected:
  void ExpectSelection(int anchor, int col, int row) {
    EXPECT_EQ(model_.AnchorCol(), anchor);
    ExpectCurrent(col, row);
  }

  POINT CellCentre(int col, int row) {
    const RECT rect = *Grid().CellRect(col, row);
    POINT point = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(Grid().Handle(), &point);
    return point;
  }

  // Two presses of the left button in quick succession, as the user's mouse makes them.
  void DoubleClick(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    for (int i = 0; i < 2; ++i) {
      wt::MouseAt(screen, MOUSEEVENTF_LEFTDOWN);
      wt::MouseAt(screen, MOUSEEVENTF_LEFTUP);
    }
  }

  // Moves the mouse onto a point of the screen, as the user does.
  void Hover(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    wt::MouseAt(screen, 0);
  }

  // The text of the tip that the grid's tooltip shows, "" while it shows none.
  std::string ShownTip() {
    HWND tooltip = Grid().TooltipHandle();
    if (!IsWindowVisible(tooltip)) return "";
    wchar_t text[256] = {};
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.lpszText = text;
    if (!SendMessageW(tooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) return "";
    return Utf8(text);
  }
};

TEST_F(StringGridSelectionTest, ShiftWithTheMovingKeysSelectsColumnsAndUpAndDownMoveOnlyTheRow) {
  AddSteps(5, 40);
  Grid().MoveTo(2, 0);
  struct Step {
    BYTE key;
    int modifiers;
    int anchor, col, row;
  };
  constexpr int kShift = wt::kShift;
  constexpr int kLast = KeystrokeGrid::kRowCount - 1;
  const Step steps[] = {
      {VK_RIGHT, kShift, 2, 3, 0},
      {VK_RIGHT, kShift, 2, 4, 0},
      {VK_DOWN, kShift, 2, 4, 1},
      {VK_NEXT, kShift, 2, 4, kLast},
      {VK_LEFT, kShift, 2, 3, kLast},
      {VK_HOME, kShift, 2, 1, kLast},
      {VK_PRIOR, kShift, 2, 1, 0},
      {VK_RIGHT, 0, 2, 2, 0},
      {VK_END, kShift, 2, 6, 0},
      {VK_UP, 0, 6, 6, 0},
      {VK_HOME, kShift | wt::kCtrl, 6, 1, 0},
      {VK_DOWN, 0, 1, 1, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE("key " + std::to_string(step.key) + " modifiers " +
                 std::to_string(step.modifiers));
    wt::PressKey(step.key, step.modifiers);
    ExpectSelection(step.anchor, step.col, step.row);
  }
  // Shift+Right twice from a step: three columns, the insertion column as the last of them.
  Grid().MoveTo(4, 2);
  wt::PressKey(VK_RIGHT, kShift);
  wt::PressKey(VK_RIGHT, kShift);
  EXPECT_EQ(model_.SelectedSteps(), (KeystrokeGrid::StepRange{4, 2}));
  EXPECT_TRUE(Grid().IsSelected(6));
  EXPECT_FALSE(Grid().IsSelected(3));
  EXPECT_FALSE(Grid().Editing());
}

TEST_F(StringGridSelectionTest, ShiftClickExtendsAndAPlainClickCollapsesBeforeItEdits) {
  AddSteps(4, 40);
  Grid().MoveTo(2, 1);
  const RECT target = *Grid().CellRect(4, 3);
  const LPARAM at = MAKELPARAM((target.left + target.right) / 2, (target.top + target.bottom) / 2);
  SendMessageW(Grid().Handle(), WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, at);
  SendMessageW(Grid().Handle(), WM_LBUTTONUP, MK_SHIFT, at);
  ExpectSelection(2, 4, 3);
  EXPECT_FALSE(Grid().Editing());
  // On the current cell of an extended selection a click collapses it; the next one edits.
  ClickCell(4, 3);
  ExpectSelection(4, 4, 3);
  EXPECT_FALSE(Grid().Editing());
  ClickCell(4, 3);
  EXPECT_TRUE(Grid().Editing());
}

// Selected cells in the system's selection colours while the grid has the focus and in the face
// colour while it has not; the current cell keeps its own look, and a collapsed selection
// shows nothing but the current cell.
TEST_F(StringGridSelectionTest, SelectAllSelectsEveryStepInTheSelectionColours) {
  AddSteps(3, 40);
  const COLORREF white = CornerPixel(Grid(), 2, 4);
  const COLORREF current = CornerPixel(Grid(), 1, 0);
  ASSERT_NE(current, white);
  Grid().SelectAll();
  EXPECT_EQ(model_.SelectedSteps(), (KeystrokeGrid::StepRange{1, 3}));
  ExpectCurrent(3, 0);
  for (const int col : {1, 2}) {
    for (const int row : {0, 4})
      EXPECT_EQ(CornerPixel(Grid(), col, row), GetSysColor(COLOR_HIGHLIGHT));
  }
  EXPECT_EQ(CornerPixel(Grid(), 3, 0), current);
  EXPECT_EQ(CornerPixel(Grid(), 3, 1), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(CornerPixel(Grid(), 4, 1), white);
  // The text is drawn in the selection's text colour.
  EXPECT_GT(CountPixels(Grid(), 1, 0,
                        [](COLORREF pixel) { return pixel == GetSysColor(COLOR_HIGHLIGHTTEXT); }),
            0);

  form_->after.Focus();
  ASSERT_TRUE(wt::WaitInApp([&] { return !Grid().Focused(); }));
  EXPECT_EQ(CornerPixel(Grid(), 2, 4), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(model_.SelectedSteps(), (KeystrokeGrid::StepRange{1, 3}));
  Grid().Focus();
  EXPECT_EQ(CornerPixel(Grid(), 2, 4), GetSysColor(COLOR_HIGHLIGHT));

  Grid().MoveTo(2, 4);
  EXPECT_EQ(CornerPixel(Grid(), 1, 0), white);
  EXPECT_EQ(CornerPixel(Grid(), 2, 4), current);
}

// Both ways a double click comes: on a cell that the first click makes current, the second
// click opens the editor; on the current cell the first click opens it and the second lands
// on the editor. Either way the grid tells the cell once, with its editor open once, and a
// handler can close the editor for a dialog of its own.
TEST_F(StringGridSelectionTest, ADoubleClickTellsItsCellOnce) {
  AddSteps(3, 60);
  std::vector<std::pair<int, int>> told;
  bool closeEditor = false;
  Grid().OnDblClick = [&](int col, int row) {
    told.emplace_back(col, row);
    if (closeEditor) Grid().CancelEdit();
  };
  const struct {
    const char* name;
    int col, row;
    bool onCurrent, close;
  } cases[] = {
      {"a cell not current", 2, 1, false, false},
      {"the current cell", 3, 4, true, false},
      {"a cell not current, editor closed by the handler", 1, 5, false, true},
      {"the current cell, editor closed by the handler", 2, 2, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.onCurrent)
      Grid().MoveTo(c.col, c.row);
    else
      Grid().MoveTo(c.col == 1 ? 2 : 1, 0);
    told.clear();
    closeEditor = c.close;
    const std::string before(model_.Cell(c.col, c.row));
    DoubleClick(CellCentre(c.col, c.row));
    ASSERT_TRUE(wt::WaitInApp([&] { return !told.empty(); }));
    ASSERT_TRUE(wt::WaitInApp([] { return GetAsyncKeyState(VK_LBUTTON) >= 0; }));
    wt::PumpApp();
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{c.col, c.row}}));
    ExpectCurrent(c.col, c.row);
    EXPECT_EQ(Grid().Editing(), !c.close);
    EXPECT_EQ(GetFocus(), c.close ? Grid().Handle() : Grid().EditorHandle());
    Grid().CancelEdit();
    EXPECT_EQ(model_.Cell(c.col, c.row), before);
  }
}

TEST_F(StringGridSelectionTest, ARightClickAndTheMenuKeysAskForAContextMenu) {
  AddSteps(4, 40);
  std::vector<POINT> asked;
  Grid().OnContextMenu = [&](int x, int y) { asked.push_back({x, y}); };
  const auto rightClick = [&](int col, int row) {
    const RECT rect = *Grid().CellRect(col, row);
    POINT point = {rect.left + 5, rect.top + 7};
    SendMessageW(Grid().Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x, point.y));
    SendMessageW(Grid().Handle(), WM_RBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    wt::PumpApp();
    ClientToScreen(Grid().Handle(), &point);
    return point;
  };
  const auto expectAsked = [&](POINT point) {
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].x, point.x);
    EXPECT_EQ(asked[0].y, point.y);
    asked.clear();
  };
  // The clicked cell becomes current.
  expectAsked(rightClick(3, 2));
  ExpectSelection(3, 3, 2);
  // In an extended selection the selection stays.
  Grid().MoveTo(1, 0);
  Grid().ExtendTo(3, 0);
  expectAsked(rightClick(2, 4));
  ExpectSelection(1, 3, 0);
  // Outside it, the click collapses it.
  expectAsked(rightClick(4, 1));
  ExpectSelection(4, 4, 1);

  // The keys: at the current cell's bottom left.
  Grid().MoveTo(2, 3);
  const RECT current = *Grid().CellRect(2, 3);
  POINT corner = {current.left, current.bottom};
  ClientToScreen(Grid().Handle(), &corner);
  wt::PressKey(VK_F10, wt::kShift);
  expectAsked(corner);
  wt::PressKey(VK_APPS);
  expectAsked(corner);
  EXPECT_TRUE(Grid().Focused());
  ExpectCurrent(2, 3);
}

TEST_F(StringGridSelectionTest, AWarningMarksItsCellInRedAndShowsInTheTooltip) {
  AddSteps(3, 60);
  Grid().OnCellWarning = [&](int col, int row) { return CellWarning(model_.Document(), col, row); };
  model_.SetCell(2, KeystrokeGrid::kTimeRow, "soon");
  model_.SetCell(3, KeystrokeGrid::kShiftRow, "yes");
  Grid().CellsChanged();
  EXPECT_GT(CountPixels(Grid(), 2, KeystrokeGrid::kTimeRow, Reddish), 0);
  EXPECT_EQ(CountPixels(Grid(), 1, KeystrokeGrid::kTimeRow, Reddish), 0);
  // Selected, the mark stays red and readable on the selection colour.
  Grid().SelectAll();
  EXPECT_EQ(CornerPixel(Grid(), 2, KeystrokeGrid::kTimeRow), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_GT(CountPixels(Grid(), 2, KeystrokeGrid::kTimeRow, Reddish), 0);
  Grid().MoveTo(1, 0);

  HWND tooltip = Grid().TooltipHandle();
  ASSERT_TRUE(IsWindow(tooltip));
  Hover(CellCentre(2, KeystrokeGrid::kTimeRow));
  EXPECT_TRUE(wt::WaitInApp([&] { return ShownTip() == "Not a number: plays as 0 ms"; }))
      << ShownTip();
  // A cell without a warning shows no tip; another warning shows its own.
  Hover(CellCentre(2, KeystrokeGrid::kKeyValueRow));
  EXPECT_TRUE(wt::WaitInApp([&] { return !IsWindowVisible(tooltip); }));
  Hover(CellCentre(3, KeystrokeGrid::kShiftRow));
  EXPECT_TRUE(wt::WaitInApp([&] { return ShownTip() == "Neither 1 nor 0: plays without Shift"; }))
      << ShownTip();

  // The mark follows the cell.
  model_.SetCell(2, KeystrokeGrid::kTimeRow, "250");
  Grid().CellsChanged();
  EXPECT_EQ(CountPixels(Grid(), 2, KeystrokeGrid::kTimeRow, Reddish), 0);

  // The tooltip goes with the grid.
  wt::TestApplication().DestroyForms();
  EXPECT_FALSE(IsWindow(tooltip));
}

// A selection of two steps and a warning with its tip, as the user sees them, at the test's DPI.
TEST_F(StringGridSelectionTest, Screenshot) {
  AddSteps(4, 60);
  Grid().OnCellWarning = [&](int col, int row) { return CellWarning(model_.Document(), col, row); };
  model_.SetCell(3, KeystrokeGrid::kTimeRow, "0.5");
  model_.SetCell(1, KeystrokeGrid::kKeyValueRow, "300");
  Grid().MoveTo(2, 1);
  Grid().ExtendTo(3, 1);
  // The form first: the tip covers part of it.
  Grid().Repaint();
  ASSERT_TRUE(wt::WaitOnScreen(form_->Handle()));
  Hover(CellCentre(1, KeystrokeGrid::kKeyValueRow));
  ASSERT_TRUE(wt::WaitInApp([&] { return !ShownTip().empty(); }));
  ASSERT_TRUE(wt::WaitOnScreen(Grid().TooltipHandle()));
  RECT area;
  GetWindowRect(form_->Handle(), &area);
  InflateRect(&area, 8, 8);
  RECT tip;
  GetWindowRect(Grid().TooltipHandle(), &tip);
  UnionRect(&area, &area, &tip);
  const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  IntersectRect(&area, &area, &screen);
  const std::string dpi = std::to_string(ui::WindowDpi(form_->Handle()));
  EXPECT_TRUE(wt::SaveScreenshot(ARTEFACT_DIR "/string_grid_" + dpi + "dpi.bmp", area));
}

}  // namespace

#include "keyfile/group_key_file.h"
#include "base/user_error.h"
#include "editor/keystroke_grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_ansi_code_page.h"
#include "fake_keyboard_state.h"
#include "fake_text_measure.h"
#include "keyfile/memory_byte_source.h"
#include "keyfile/string_byte_sink.h"
#include "platform/win_constants.h"

namespace {

using Cells = std::vector<std::string>;

constexpr int kPixelsPerInch = 96;
constexpr size_t kColumnCountAt = 310;
const FakeAnsiCodePage kAnsi;

// One editor: its grid over a group of its own.
struct Editor {
  std::vector<Cells> AllCells() const {
    std::vector<Cells> columns;
    for (int col = 0; col < grid.ColCount(); ++col) {
      Cells cells;
      for (int row = 0; row < KeystrokeGrid::kRowCount; ++row)
        cells.emplace_back(grid.Cell(col, row));
      columns.push_back(cells);
    }
    return columns;
  }

  std::string Save() {
    StringByteSink sink;
    WriteKeyFile(sink, GroupKeyFile(grid.Document()), kPixelsPerInch, kAnsi);
    return sink.Bytes();
  }

  // Six steps of an earlier group, each held 500 ms: what a file read over them must not
  // leave behind.
  void HoldSixOldSteps() {
    for (int i = 0; i < 6; ++i) grid.AddKeystroke("Old", std::to_string(i));
    for (int col = 1; col < grid.ColCount(); ++col) grid.SetCell(col, kHoldRow, "500");
  }

  // Returns the reader's error text, empty when none.
  std::string Open(const std::string& bytes) {
    MemoryByteSource source(bytes);
    GroupKeyFile file(grid.Document());
    file.OnSignatureMatched = [this] { keyFileLoaded = true; };
    try {
      ReadKeyFile(source, file, kPixelsPerInch, kAnsi);
    } catch (const UserError& e) {
      return e.what();
    }
    return "";
  }

  FakeTextMeasure measure;
  FakeKeyboardState keyboard;
  KeystrokeGrid grid{measure, keyboard};
  bool keyFileLoaded = false;
};

// A group of every kind of step, hand edits and widths of its own, in a font unlike the
// default: 12 points at 96 pixels per inch, which comes back at the same height.
void ComposeSample(Editor& editor) {
  FontInfo font;
  font.name = "Courier New";
  font.height = -16;
  font.charset = 0;
  font.color = 0x000000FF;
  font.pitch = FontInfo::kFixedPitch;
  font.style = FontInfo::kBold | FontInfo::kItalic;
  editor.grid.SetFont(font);
  editor.keyboard.keys[win::VK_SHIFT] = FakeKeyboardState::kDown;
  editor.grid.AddKeystroke("A", "65");
  editor.keyboard.keys.clear();
  editor.grid.AddKeystroke("[Text]", "Two\r\nlines");
  editor.grid.AddKeystroke("[Variable]", "-7(-3)");
  editor.grid.SetCell(1, KeystrokeGrid::kTimeRow, "250");
  editor.grid.SetColWidth(2, 140);
  editor.grid.SetCell(4, KeystrokeGrid::kKeyNameRow, "typed by hand");
  editor.grid.Document().SetRepeatText("12345678");
}

// A file opened into an editor reproduces the grid that saved it, whether the grid that
// opens it has to grow or shrink; the title column stays the editor's own.
// A new editor's group, which uses nothing of the trailer, saves the file of the first layout:
// 342 bytes, no trailer, and opens back the same.
TEST(GroupKeyFileTest, ANewEditorSavesThe342ByteFileWithoutATrailer) {
  Editor fresh;
  const std::string bytes = fresh.Save();
  ASSERT_EQ(bytes.size(), 342u);
  EXPECT_EQ(bytes.find("SWXTRA"), std::string::npos);
  Editor opened;
  ASSERT_EQ(opened.Open(bytes), "");
  EXPECT_EQ(opened.AllCells(), fresh.AllCells());
  EXPECT_EQ(opened.Save(), bytes);
}

TEST(GroupKeyFileTest, SaveThenOpenReproducesTheGrid) {
  Editor saved;
  ComposeSample(saved);
  const std::string bytes = saved.Save();

  Editor bigger;
  for (int i = 0; i < 6; ++i) bigger.grid.AddKeystroke("Old", std::to_string(i));
  bigger.grid.SetCurrentCell(7, 2);
  bigger.grid.SetCell(0, 0, "Kept title");
  Editor fresh;
  for (Editor* opened : {&fresh, &bigger}) {
    const std::string title(opened->grid.Cell(0, 0));
    const int currentRow = opened->grid.Row();

    ASSERT_EQ(opened->Open(bytes), "");

    EXPECT_TRUE(opened->keyFileLoaded);
    EXPECT_EQ(opened->grid.ColCount(), 5);
    EXPECT_EQ(opened->grid.ColWidths(), saved.grid.ColWidths());
    EXPECT_EQ(opened->grid.Font(), saved.grid.Font());
    EXPECT_EQ(opened->grid.Document().RepeatText(), "12345678");
    std::vector<Cells> expected = saved.AllCells();
    expected[0][0] = title;
    EXPECT_EQ(opened->AllCells(), expected);
    // Open leaves the current cell where it was unless the grid shrank past it.
    EXPECT_EQ(opened->grid.Col(), opened == &fresh ? 1 : 4);
    EXPECT_EQ(opened->grid.Row(), currentRow);
  }
}

// The holds and the scan-code box travel in the trailer; a file without one clears both in
// the group it is opened into.
TEST(GroupKeyFileTest, HoldsAndScanCodesComeBackAndAPlainFileClearsThem) {
  Editor saved;
  ComposeSample(saved);
  const std::string plain = saved.Save();
  saved.grid.SetCell(1, kHoldRow, "120");
  saved.grid.SetCell(3, kHoldRow, "x");
  saved.grid.Document().SetSendScanCodes(true);
  const std::string held = saved.Save();
  ASSERT_NE(held, plain);

  Editor opened;
  ASSERT_EQ(opened.Open(held), "");
  EXPECT_EQ(opened.AllCells(), saved.AllCells());
  EXPECT_TRUE(opened.grid.Document().SendScanCodes());

  ASSERT_EQ(opened.Open(plain), "");
  for (int col = 1; col < opened.grid.ColCount(); ++col)
    EXPECT_EQ(opened.grid.Cell(col, kHoldRow), "") << col;
  EXPECT_FALSE(opened.grid.Document().SendScanCodes());
}

// The group's playback options travel with it, and a file that has none gives the defaults.
TEST(GroupKeyFileTest, PlaybackOptionsComeBackAndAPlainFileResetsThem) {
  Editor saved;
  ComposeSample(saved);
  const std::string plain = saved.Save();
  const PlaybackOptions options{true, 50, 25, false};
  saved.grid.Document().SetPlayback(options);
  const std::string played = saved.Save();

  Editor opened;
  ASSERT_EQ(opened.Open(played), "");
  EXPECT_EQ(opened.grid.Document().Playback(), options);
  EXPECT_EQ(opened.AllCells(), saved.AllCells());
  ASSERT_EQ(opened.Open(plain), "");
  EXPECT_EQ(opened.grid.Document().Playback(), PlaybackOptions{});
}

// Whether a text is typed travels in a row of the trailer of its own: the column records, all
// that a copy without that row reads, are those of the same group with every text pasted, and a
// group whose texts are all pasted saves the file without a trailer.
TEST(GroupKeyFileTest, TypedTextsComeBackAndOlderReadersSeeTheirTextSteps) {
  const auto compose = [](Editor& editor, TextMode mode) {
    // A text the code page holds: the pasted group needs no trailer at all.
    editor.grid.AddTextStep("Gr\u00FC\u00DFe caf\u00E9", mode);
    editor.grid.AddKeystroke("a", "65");
    editor.grid.AddTextStep("pasted", TextMode::kPaste);
  };
  Editor typed;
  compose(typed, TextMode::kType);
  Editor pasted;
  compose(pasted, TextMode::kPaste);
  const std::string typedBytes = typed.Save();
  const std::string pastedBytes = pasted.Save();
  EXPECT_EQ(pastedBytes.find("SWXTRA"), std::string::npos);
  const size_t trailer = typedBytes.find("SWXTRA");
  ASSERT_NE(trailer, std::string::npos);
  EXPECT_EQ(typedBytes.substr(0, trailer), pastedBytes);

  Editor opened;
  ASSERT_EQ(opened.Open(typedBytes), "");
  EXPECT_EQ(opened.AllCells(), typed.AllCells());
  const std::vector<std::string> types = {std::string(opened.grid.Cell(1, kTypeTextRow)),
                                          std::string(opened.grid.Cell(2, kTypeTextRow)),
                                          std::string(opened.grid.Cell(3, kTypeTextRow))};
  EXPECT_EQ(types, (std::vector<std::string>{"1", "", ""}));
  ASSERT_EQ(opened.Open(pastedBytes), "");
  EXPECT_EQ(opened.grid.Cell(1, kTypeTextRow), "");
}

// An editor opens the holds and the scan-code box from a file of the first trailer as from one
// of the sectioned trailer; a damaged hold row costs the holds alone, and the box stays the
// file's.
TEST(GroupKeyFileTest, EitherTrailerOpensItsHoldsAndADamagedRowCostsOnlyThem) {
  const auto corpus = std::filesystem::path(__FILE__).parent_path().parent_path() / "fuzz" /
                      "corpus" / "key_file_fuzz";
  std::ifstream file(corpus / "first_trailer_held_keys.swq", std::ios::binary);
  const std::string first{std::istreambuf_iterator<char>(file), {}};
  Editor firstOpened;
  ASSERT_EQ(firstOpened.Open(first), "");
  ASSERT_EQ(firstOpened.grid.ColCount(), 5);
  EXPECT_TRUE(firstOpened.grid.Document().SendScanCodes());

  const std::string sectioned = firstOpened.Save();
  const size_t row = sectioned.find("XROW");
  ASSERT_NE(row, std::string::npos);
  std::string damaged = sectioned;
  damaged[row + 12] = 9;  // the row section's count of column records
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> holds;
  } cases[] = {
      {"the first trailer", first, {"200", "0", "50", ""}},
      {"the sectioned trailer", sectioned, {"200", "0", "50", ""}},
      {"a damaged row section", damaged, {"", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editor opened;
    opened.HoldSixOldSteps();
    ASSERT_EQ(opened.Open(c.bytes), "");
    std::vector<std::string> holds;
    for (int col = 1; col < opened.grid.ColCount(); ++col)
      holds.emplace_back(opened.grid.Cell(col, kHoldRow));
    EXPECT_EQ(holds, c.holds);
    EXPECT_TRUE(opened.grid.Document().SendScanCodes());
    EXPECT_EQ(opened.grid.Cell(1, KeystrokeGrid::kKeyNameRow), "W");
  }
}

// A group of texts that the code page cannot hold, in the face name and in cells of every kind
// of step, opens whole into an editor that held other steps and saves to the same bytes.
TEST(GroupKeyFileTest, TextsTheCodePageCannotHoldComeBackWhole) {
  Editor saved;
  ComposeSample(saved);
  FontInfo font = saved.grid.Font();
  font.name = "Ωmega Sans";
  saved.grid.SetFont(font);
  saved.grid.AddKeystroke("[Text]", "日本語\r\nčeština and Grüße");
  saved.grid.SetCell(1, KeystrokeGrid::kKeyNameRow, "Ä");
  saved.grid.SetCell(4, KeystrokeGrid::kKeyNameRow, "typed by hand: ☺");
  const std::string bytes = saved.Save();
  ASSERT_NE(bytes.find("UTF8"), std::string::npos);

  Editor opened;
  for (int i = 0; i < 8; ++i) opened.grid.AddKeystroke("Old", "☹ " + std::to_string(i));
  ASSERT_EQ(opened.Open(bytes), "");
  EXPECT_EQ(opened.grid.Font(), saved.grid.Font());
  EXPECT_EQ(opened.AllCells(), saved.AllCells());
  EXPECT_EQ(opened.Save(), bytes);
}

// A stored count that leaves no room for the insertion column opens as a grid without
// steps: its insertion column empty and as wide as a column the grid opens itself.
TEST(GroupKeyFileTest, CountBelowTwoOpensEmptyGrid) {
  Editor saved;
  const std::string header = saved.Save().substr(0, kColumnCountAt);
  for (const int32_t count : {1, 0, -1}) {
    SCOPED_TRACE(count);
    std::string bytes = header;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(static_cast<uint32_t>(count) >> (8 * i));
    Editor opened;
    opened.grid.AddKeystroke("Old step", "1");
    opened.grid.SetColWidth(1, 90);

    ASSERT_EQ(opened.Open(bytes), "");

    EXPECT_EQ(opened.grid.ColCount(), 2);
    EXPECT_EQ(opened.grid.ColWidth(1), KeystrokeGrid::kDefaultColWidth);
    EXPECT_EQ(opened.AllCells()[1], Cells(KeystrokeGrid::kRowCount));
  }
}

// A file cut short inside a cell keeps what was read before the end.
TEST(GroupKeyFileTest, TruncatedFileKeepsWhatWasRead) {
  Editor saved;
  ComposeSample(saved);
  const std::string bytes = saved.Save();

  Editor opened;
  ASSERT_EQ(opened.Open(bytes.substr(0, bytes.size() - 30)), "Stream read error");

  EXPECT_TRUE(opened.keyFileLoaded);
  EXPECT_EQ(opened.grid.Font(), saved.grid.Font());
  EXPECT_EQ(opened.grid.Document().RepeatText(), "12345678");
  EXPECT_EQ(opened.grid.ColCount(), 5);
  EXPECT_EQ(opened.AllCells()[1], saved.AllCells()[1]);
  EXPECT_EQ(opened.AllCells()[2], saved.AllCells()[2]);
}

// Once the signature matched, the holds and the scan-code box are the file's or none: a file
// that breaks off before its trailer leaves no hold and the box off, whatever the group held
// before, while the cells it did not reach keep their text.
TEST(GroupKeyFileTest, AFileThatBreaksOffLeavesNoHoldsAndNoScanCodes) {
  Editor plain;
  ComposeSample(plain);
  const std::string plainBytes = plain.Save();
  Editor held;
  ComposeSample(held);
  held.grid.SetCell(2, kHoldRow, "30");
  held.grid.Document().SetSendScanCodes(true);
  const std::string heldBytes = held.Save();
  const size_t trailerAt = heldBytes.find("SWXTRA");
  ASSERT_NE(trailerAt, std::string::npos);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a file without a trailer, 3 bytes short", plainBytes.substr(0, plainBytes.size() - 3)},
      {"a file with a trailer, cut in its last column", heldBytes.substr(0, trailerAt - 3)},
      {"a file cut in its font block", heldBytes.substr(0, 100)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editor opened;
    opened.HoldSixOldSteps();
    opened.grid.Document().SetSendScanCodes(true);
    const std::vector<Cells> before = opened.AllCells();

    ASSERT_EQ(opened.Open(c.bytes), "Stream read error");

    EXPECT_TRUE(opened.keyFileLoaded);
    EXPECT_FALSE(opened.grid.Document().SendScanCodes());
    const std::vector<Cells> after = opened.AllCells();
    const std::vector<Cells> saved = plain.AllCells();
    for (int col = 1; col < opened.grid.ColCount(); ++col) {
      SCOPED_TRACE(col);
      EXPECT_EQ(after[col][kHoldRow], "");
      // Rows 0 to 5 are the file's as far as it was read, the rest as they were.
      for (int row = 0; row < kHoldRow; ++row) {
        const bool fromFile = col < plain.grid.ColCount() && after[col][row] == saved[col][row];
        EXPECT_TRUE(fromFile || after[col][row] == before[col][row]) << row;
      }
    }
  }
}

// A long group whose steps differ in every cell, some with texts of many bytes (one longer than
// any block the reader takes at once), of the code page or beyond it, some with holds and some
// texts typed, comes back whole into an editor that held other steps, and saves to the same
// bytes.
TEST(GroupKeyFileTest, LongGroupComesBackWhole) {
  Editor saved;
  saved.grid.SetColCount(20002);
  for (int col = 1; col <= 20000; ++col) {
    const std::string n = std::to_string(col);
    const bool text = col % 97 == 0;
    const std::string textCell =
        std::string(col == 9991 ? 100000 : col % 300, 'x') + (col % 2 ? "é" : "☺") + "\r\n" + n;
    const std::string cells[] = {text ? "[Text]" : "K" + n, text ? textCell : n,
                                 std::to_string(col % 2),   "0",
                                 col % 5 ? "0" : "1",       std::to_string(col % 1000),
                                 col % 13 ? "" : n,         text && col % 2 ? "1" : ""};
    static_assert(std::size(cells) == KeystrokeGrid::kRowCount);
    for (int row = 0; row < KeystrokeGrid::kRowCount; ++row)
      saved.grid.SetCell(col, row, cells[row]);
    saved.grid.SetColWidth(col, 20 + col % 180);
  }
  const std::string bytes = saved.Save();

  Editor opened;
  for (int i = 0; i < 30; ++i) opened.grid.AddKeystroke("Old", std::string(200, 'o'));
  opened.grid.SetCell(5, kHoldRow, "75");
  ASSERT_EQ(opened.Open(bytes), "");
  EXPECT_EQ(opened.grid.ColWidths(), saved.grid.ColWidths());
  EXPECT_TRUE(opened.AllCells() == saved.AllCells());
  EXPECT_EQ(opened.Save(), bytes);
}

// A screen at 144 DPI: the user picks Arial at 10 points in the font dialog, which speaks that
// screen's pixels (-20), and composes the same group as a user at 96 DPI, whose 10 points are
// -13. The grid keeps the font as at 96 DPI, so both files are the same bytes, and the file
// from the larger screen opens at 96 DPI with the widths and the font of the other.
TEST(GroupKeyFileTest, FileSavedAt144DpiIsTheFileSavedAt96) {
  struct Screen {
    int dpi;
    int32_t pickedHeight;
  };
  std::vector<std::string> files;
  for (const Screen screen : {Screen{96, -13}, Screen{144, -20}}) {
    Editor editor;
    FontInfo picked;
    picked.name = "Arial";
    picked.height = screen.pickedHeight;
    editor.grid.SetFont(FontAtDesignDpi(picked, screen.dpi));
    editor.grid.AddKeystroke("A", "65");
    editor.grid.AddKeystroke("[Text]", "a text wider than the default column");
    files.push_back(editor.Save());
  }
  EXPECT_EQ(files[1], files[0]);

  Editor at96;
  ASSERT_EQ(at96.Open(files[0]), "");
  Editor from144;
  ASSERT_EQ(from144.Open(files[1]), "");
  EXPECT_EQ(from144.grid.Font(), at96.grid.Font());
  EXPECT_EQ(from144.grid.Font().height, -13);
  EXPECT_EQ(from144.grid.ColWidths(), at96.grid.ColWidths());
}

}  // namespace

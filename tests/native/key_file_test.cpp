#include "keyfile/key_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/user_error.h"
#include "fake_ansi_code_page.h"
#include "fake_key_file_grid.h"
#include "keyfile/memory_byte_source.h"
#include "keyfile/string_byte_sink.h"

namespace {

using Column = FakeKeyFileGrid::Column;

const FakeAnsiCodePage kAnsi;

const std::string kSignature("\024Strokewright V2.0   ", 21);

int32_t Int32At(const std::string& bytes, size_t at) {
  uint32_t bits = 0;
  for (size_t i = 0; i < 4; ++i)
    bits |= static_cast<uint32_t>(uint8_t(bytes.at(at + i))) << (8 * i);
  return static_cast<int32_t>(bits);
}

void PutInt32(std::string& bytes, size_t at, int32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>(uint32_t(value) >> (8 * i));
}

std::string Save(const FakeKeyFileGrid& grid, int pixelsPerInch = 96) {
  StringByteSink sink;
  WriteKeyFile(sink, grid, pixelsPerInch, kAnsi);
  return sink.Bytes();
}

// Reads bytes into grid; returns the error's text, empty when none.
std::string Open(const std::string& bytes, FakeKeyFileGrid& grid, bool& loaded,
                 int pixelsPerInch = 96) {
  MemoryByteSource source(bytes);
  try {
    EXPECT_EQ(ReadKeyFile(source, grid, pixelsPerInch, kAnsi), grid.signatureMatched);
  } catch (const UserError& e) {
    if (grid.signatureMatched) loaded = true;
    return e.what();
  }
  if (grid.signatureMatched) loaded = true;
  return "";
}

// Three steps and the insertion column, in a font unlike the default.
FakeKeyFileGrid SampleGrid() {
  FakeKeyFileGrid grid;
  grid.state.font = FontInfo{"Courier New",
                             -13,
                             0,
                             0x00FF0000,
                             FontInfo::kFixedPitch,
                             FontInfo::kBold | FontInfo::kItalic};
  grid.state.repeatText = "250";
  grid.state.widths.back() = 28;
  grid.AddStep(40, {"A", "65", "1", "0", "0", "100"});
  grid.AddStep(200, {"[Text]", "Hello\r\n" + std::string(93, 'x'), "0", "0", "0", "0"});
  grid.AddStep(60, {"[Variable]", "100(-5)", "0", "1", "0", "25"});
  return grid;
}

// A grid that already holds other steps, as the editor may when a file is opened.
FakeKeyFileGrid OldGrid(int steps) {
  FakeKeyFileGrid grid;
  for (int i = 0; i < steps; ++i) grid.AddStep(33, {"old", "old", "old", "old", "old", "old"});
  grid.log.clear();
  return grid;
}

TEST(KeyFileWriteTest, NewEditorGivesThe342ByteFile) {
  const std::string bytes = Save(FakeKeyFileGrid{});
  ASSERT_EQ(bytes.size(), 342u);
  EXPECT_EQ(bytes.substr(0, 21), kSignature);
  EXPECT_EQ(bytes[301], 1);  // the repeat text "1"
  EXPECT_EQ(bytes[302], '1');
  EXPECT_EQ(Int32At(bytes, 310), 2);
  EXPECT_EQ(Int32At(bytes, 314), 26);
  for (size_t row = 0; row < 6; ++row) EXPECT_EQ(Int32At(bytes, 318 + 4 * row), 0) << row;
}

TEST(KeyFileWriteTest, FontFieldsSitAtTheirOffsets) {
  const std::string bytes = Save(SampleGrid());
  EXPECT_EQ(bytes[21], 0);                    // charset
  EXPECT_EQ(Int32At(bytes, 25), 0x00FF0000);  // colour
  EXPECT_EQ(Int32At(bytes, 29), -13);         // height
  EXPECT_EQ(bytes[33], 11);                   // face name length
  EXPECT_EQ(bytes.substr(34, 11), "Courier New");
  EXPECT_EQ(bytes[289], FontInfo::kFixedPitch);
  EXPECT_EQ(Int32At(bytes, 293), 10);  // 13 pixels at 96 pixels per inch: 9.75 points
  EXPECT_EQ(bytes[297], FontInfo::kBold | FontInfo::kItalic);
  EXPECT_EQ(bytes.substr(301, 4), std::string("\003250"));
  EXPECT_EQ(Int32At(bytes, 310), 5);
}

TEST(KeyFileWriteTest, TextStepKeepsItsLineBreaks) {
  FakeKeyFileGrid grid;
  grid.AddStep(50, {"[Text]", "one\r\ntwo", "0", "0", "0", "0"});
  const std::string bytes = Save(grid);
  // Column 1's record: width, then the name's length and the 6 bytes "[Text]".
  EXPECT_EQ(Int32At(bytes, 314 + 4 + 4 + 6), 8);
  EXPECT_EQ(bytes.substr(314 + 4 + 4 + 6 + 4, 8), "one\r\ntwo");

  FakeKeyFileGrid opened;
  bool loaded = false;
  EXPECT_EQ(Open(bytes, opened, loaded), "");
  EXPECT_EQ(opened.state.cells[1][1], "one\r\ntwo");
}

TEST(KeyFileWriteTest, OverlongFaceNameAndRepeatTextAreCut) {
  FakeKeyFileGrid grid;
  grid.state.font.name = std::string(300, 'N');
  grid.state.repeatText = "123456789";
  const std::string bytes = Save(grid);
  ASSERT_EQ(bytes.size(), 342u);
  EXPECT_EQ(uint8_t(bytes[33]), 255);
  EXPECT_EQ(bytes[301], 8);
  EXPECT_EQ(bytes.substr(302, 8), "12345678");

  FakeKeyFileGrid opened;
  bool loaded = false;
  EXPECT_EQ(Open(bytes, opened, loaded), "");
  EXPECT_EQ(opened.state.font.name, std::string(255, 'N'));
  EXPECT_EQ(opened.state.repeatText, "12345678");
}

// The grid the file is opened into grows or shrinks to the file's columns; nothing of its
// old steps survives.
TEST(KeyFileReadTest, SavedGridComesBackWhole) {
  const FakeKeyFileGrid saved = SampleGrid();
  const std::string bytes = Save(saved);
  for (int oldSteps : {0, 1, 3, 6}) {
    SCOPED_TRACE(oldSteps);
    FakeKeyFileGrid opened = OldGrid(oldSteps);
    bool loaded = false;
    EXPECT_EQ(Open(bytes, opened, loaded), "");
    EXPECT_TRUE(loaded);
    EXPECT_EQ(opened.state, saved.state);
  }
}

// A long file is read in pieces, and a piece may end anywhere in a column: in its width, in a
// length or inside a cell. Shifting the same long group by one byte at a time puts the end of
// each piece at one place of a column after another; some of its texts are of the code page
// and some it cannot hold.
TEST(KeyFileReadTest, LongGroupComesBackWholeWhereverItsPiecesEnd) {
  for (int shift = 0; shift < 40; ++shift) {
    SCOPED_TRACE(shift);
    FakeKeyFileGrid saved;
    saved.AddStep(26, {std::string(static_cast<size_t>(shift), 's'), "", "", "", "", ""});
    for (int i = 0; i < 1500; ++i) {
      const std::string n = std::to_string(i);
      const int kind = (i + shift) % 3;
      const std::string beyond = kind == 1 ? "ü" : kind == 2 ? "Ωü" : "";
      saved.AddStep(20 + i % 50, {"K" + n, std::string(static_cast<size_t>(i % 131), 'v') + n,
                                  n.substr(1), "", i % 3 ? "0" : "1", n + beyond});
    }
    FakeKeyFileGrid opened;
    bool loaded = false;
    ASSERT_EQ(Open(Save(saved), opened, loaded), "");
    EXPECT_TRUE(opened.state == saved.state);
  }
}

TEST(KeyFileReadTest, AppliesTheFileInItsOrder) {
  FakeKeyFileGrid opened;
  bool loaded = false;
  ASSERT_EQ(Open(Save(SampleGrid()), opened, loaded), "");
  std::vector<std::string> expected{"font", "repeat 250", "count 5"};
  for (int col = 1; col < 5; ++col) {
    expected.push_back("width " + std::to_string(col));
    for (int row = 0; row < 6; ++row)
      expected.push_back("cell " + std::to_string(col) + "," + std::to_string(row));
  }
  expected.push_back("extras");
  EXPECT_EQ(opened.log, expected);
}

TEST(KeyFileReadTest, FontKeepsItsPointSizeOnAnotherScreen) {
  struct Case {
    int savedAt;
    int32_t height;
    int openedAt;
    int32_t openedHeight;
  };
  const Case cases[] = {
      {96, -13, 120, -17},  // 10 points
      {120, -17, 96, -13},  // 10 points
      {96, -11, 96, -11},   // 8 points
      {96, -16, 144, -24},  // 12 points
      {120, -20, 96, -16},  // 12 points
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.savedAt) + " -> " + std::to_string(c.openedAt));
    FakeKeyFileGrid saved = SampleGrid();
    saved.state.font.height = c.height;
    FakeKeyFileGrid opened;
    bool loaded = false;
    ASSERT_EQ(Open(Save(saved, c.savedAt), opened, loaded, c.openedAt), "");
    EXPECT_EQ(opened.state.font.height, c.openedHeight);
    FontInfo expected = saved.state.font;
    expected.height = c.openedHeight;
    EXPECT_EQ(opened.state.font, expected);
  }
}

TEST(KeyFileReadTest, AnotherSignatureLoadsNothing) {
  const std::string good = Save(SampleGrid());
  struct Case {
    size_t at;
    char byte;
  };
  for (const Case& c : {Case{15, '3'}, Case{20, 'x'}, Case{1, 's'}, Case{0, 19}}) {
    SCOPED_TRACE(c.at);
    std::string bytes = good;
    bytes[c.at] = c.byte;
    FakeKeyFileGrid opened = OldGrid(2);
    const FakeKeyFileGrid before = opened;
    bool loaded = false;
    EXPECT_EQ(Open(bytes, opened, loaded), "");
    EXPECT_FALSE(loaded);
    EXPECT_EQ(opened.state, before.state);
    EXPECT_TRUE(opened.log.empty());
  }
}

TEST(KeyFileReadTest, FileShorterThanTheSignatureChangesNothing) {
  for (size_t size : {0, 1, 20}) {
    SCOPED_TRACE(size);
    FakeKeyFileGrid opened = OldGrid(1);
    bool loaded = false;
    EXPECT_EQ(Open(kSignature.substr(0, size), opened, loaded), "Stream read error");
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(opened.log.empty());
  }
}

// The sample file: header 0-313; column 1 at 314 (37 bytes), column 2 at 351 (138 bytes,
// its text cell at 369-468), column 3 at 489 (50 bytes, its name at 497-506), column 4 at
// 539 (28 bytes). A file that ends early keeps applied exactly what its bytes covered, except
// that a count whose records the rest of the file cannot hold is never applied, and then no
// extras: the holds and options of the grid before it are gone.
TEST(KeyFileReadTest, FileThatEndsEarlyKeepsWhatCameBefore) {
  const std::string full = Save(SampleGrid());
  ASSERT_EQ(full.size(), 567u);
  FakeKeyFileGrid complete;
  bool loaded = false;
  ASSERT_EQ(Open(full, complete, loaded), "");

  struct Case {
    const char* where;
    size_t size;
    size_t applied;  // how many of the complete read's changes happened
  };
  const Case cases[] = {
      {"in the font block", 121, 0},   {"in the repeat field", 305, 1},
      {"in the column count", 312, 2}, {"records shorter than the count needs", 361, 2},
      {"in a name cell", 500, 18},     {"in a length", 509, 19},
      {"between records", 539, 24},    {"in a width", 541, 24},
      {"in the last length", 566, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    FakeKeyFileGrid opened = OldGrid(2);
    opened.SetHolds({"500", "500", ""});
    opened.state.options.scanCodes = true;
    loaded = false;
    EXPECT_EQ(Open(full.substr(0, c.size), opened, loaded), "Stream read error");
    EXPECT_TRUE(loaded);
    std::vector<std::string> expected(complete.log.begin(), complete.log.begin() + c.applied);
    expected.push_back("extras");
    EXPECT_EQ(opened.log, expected);
    EXPECT_EQ(opened.Holds(), std::vector<std::string>(opened.state.widths.size() - 1));
    EXPECT_EQ(opened.state.options, KeyFileOptions{});
  }
}

TEST(KeyFileReadTest, CellsNotReachedKeepTheirText) {
  const FakeKeyFileGrid saved = SampleGrid();
  FakeKeyFileGrid opened = OldGrid(2);  // columns 1 and 2 hold "old", column 3 is empty
  bool loaded = false;
  ASSERT_EQ(Open(Save(saved).substr(0, 500), opened, loaded), "Stream read error");
  EXPECT_EQ(opened.state.font, saved.state.font);
  EXPECT_EQ(opened.state.repeatText, "250");
  EXPECT_EQ(opened.state.widths, (std::vector<int32_t>{86, 40, 200, 60, 26}));
  EXPECT_EQ(opened.state.cells[2], saved.state.cells[2]);
  EXPECT_EQ(opened.state.cells[3], Column{});  // the insertion column before the file
  EXPECT_EQ(opened.state.cells[4], Column{});  // opened by the count
}

TEST(KeyFileReadTest, LengthsAndCountsTheFileCannotHoldAreReadErrors) {
  const std::string full = Save(SampleGrid());
  const int32_t rest = static_cast<int32_t>(full.size() - 314);
  struct Case {
    const char* what;
    size_t at;
    int32_t value;
    size_t applied;
  };
  const Case cases[] = {
      {"negative cell length", 318, -1, 4},
      {"most negative cell length", 318, std::numeric_limits<int32_t>::min(), 4},
      {"cell length one past the end", 318, rest - 8 + 1, 4},
      {"huge cell length", 318, std::numeric_limits<int32_t>::max(), 4},
      {"later cell length past the end", 365, 1000, 12},
      {"huge column count", 310, std::numeric_limits<int32_t>::max(), 2},
      {"one column more than the records hold", 310, rest / 28 + 2, 2},
  };
  FakeKeyFileGrid complete;
  bool loaded = false;
  ASSERT_EQ(Open(full, complete, loaded), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = full;
    PutInt32(bytes, c.at, c.value);
    FakeKeyFileGrid opened = OldGrid(1);
    loaded = false;
    EXPECT_EQ(Open(bytes, opened, loaded), "Stream read error");
    EXPECT_TRUE(loaded);
    std::vector<std::string> expected(complete.log.begin(), complete.log.begin() + c.applied);
    expected.push_back("extras");
    EXPECT_EQ(opened.log, expected);
  }
}

TEST(KeyFileReadTest, CellLengthUpToTheEndIsRead) {
  FakeKeyFileGrid grid;
  grid.AddStep(30, {"A", "", "", "", "", ""});
  std::string bytes = Save(grid);
  bytes.resize(bytes.size() - 28);  // drop the insertion column's record
  PutInt32(bytes, 310, 2);
  PutInt32(bytes, 314 + 4 + 4 + 1 + 4 * 4, 3);  // the pause cell takes the last 3 bytes
  bytes += "123";
  FakeKeyFileGrid opened;
  bool loaded = false;
  EXPECT_EQ(Open(bytes, opened, loaded), "");
  EXPECT_EQ(opened.state.cells[1], (Column{"A", "", "", "", "", "123"}));
}

TEST(KeyFileReadTest, CountBelowTwoGivesAnEmptyGrid) {
  std::string bytes = Save(SampleGrid()).substr(0, 314);
  for (int32_t count : {1, 0, -1, std::numeric_limits<int32_t>::min()}) {
    SCOPED_TRACE(count);
    PutInt32(bytes, 310, count);
    FakeKeyFileGrid opened = OldGrid(3);
    bool loaded = false;
    EXPECT_EQ(Open(bytes + "ignored", opened, loaded), "");
    EXPECT_TRUE(loaded);
    FakeKeyFileGrid::State expected = SampleGrid().state;
    expected.widths = {86, 26};
    expected.cells.resize(2);
    expected.cells[1] = Column{};
    EXPECT_EQ(opened.state, expected);
  }
}

TEST(KeyFileReadTest, RepeatLengthAboveEightReadsTheEightCharacters) {
  std::string bytes = Save(SampleGrid());
  bytes[301] = static_cast<char>(200);
  bytes.replace(302, 8, "12345678");
  FakeKeyFileGrid opened;
  bool loaded = false;
  EXPECT_EQ(Open(bytes, opened, loaded), "");
  EXPECT_EQ(opened.state.repeatText, "12345678");
  EXPECT_EQ(opened.state.widths, SampleGrid().state.widths);
}

TEST(KeyFileReadTest, StyleKeepsOnlyItsFourBits) {
  std::string bytes = Save(SampleGrid());
  bytes[297] = static_cast<char>(0xF5);
  FakeKeyFileGrid opened;
  bool loaded = false;
  EXPECT_EQ(Open(bytes, opened, loaded), "");
  EXPECT_EQ(opened.state.font.style, FontInfo::kBold | FontInfo::kUnderline);
}

// A group with holds and the scan-code option: what the trailer tests cut and damage. Its
// column records count 4 (three steps and the insertion column).
FakeKeyFileGrid HeldGrid() {
  FakeKeyFileGrid grid = SampleGrid();
  grid.SetHolds({"50", "", "200", ""});
  grid.state.options.scanCodes = true;
  return grid;
}

const std::string kMagic("SWXTRA\r\n", 8);

std::string Int32Bytes(int32_t value) {
  std::string bytes(4, '\0');
  PutInt32(bytes, 0, value);
  return bytes;
}

std::string Text(const std::string& text) {
  return Int32Bytes(static_cast<int32_t>(text.size())) + text;
}

// The sectioned trailer's head, and one section: its tag, its length and its body.
const std::string kSectioned = kMagic + Int32Bytes(2);

std::string Section(const char (&tag)[5], const std::string& body) {
  return std::string(tag, 4) + Text(body);
}

std::string Options(int32_t scanCodes) {
  return Section("OPTS", Int32Bytes(1) + Int32Bytes(scanCodes));
}

struct RowCell {
  int32_t col;
  std::string text;
};

std::string RowBody(int32_t row, int32_t columns, const std::vector<RowCell>& cells) {
  std::string body = Int32Bytes(row) + Int32Bytes(columns);
  for (const RowCell& cell : cells) body += Int32Bytes(cell.col) + Text(cell.text);
  return body;
}

// The first trailer as the first writer laid it out: the head with the body's length, the
// options, the count of holds and each hold.
std::string BlockTrailer(int32_t options, const std::vector<std::string>& holds) {
  std::string body = Int32Bytes(options) + Int32Bytes(static_cast<int32_t>(holds.size()));
  for (const std::string& hold : holds) body += Text(hold);
  return kMagic + Int32Bytes(1) + Text(body);
}

std::string CorpusFile(const char* name) {
  const auto corpus = std::filesystem::path(__FILE__).parent_path().parent_path() / "fuzz" /
                      "corpus" / "key_file_fuzz";
  std::ifstream file(corpus / name, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(file), {}};
}

TEST(KeyFileTrailerTest, IsWrittenOnlyForHoldsOrOptions) {
  const std::string plain = Save(SampleGrid());
  FakeKeyFileGrid zeros = SampleGrid();
  zeros.SetHolds({"0", "", "0", ""});
  EXPECT_EQ(Save(zeros), plain);

  FakeKeyFileGrid held = SampleGrid();
  held.SetHolds({"", "20", "", ""});
  FakeKeyFileGrid scanCodes = SampleGrid();
  scanCodes.state.options.scanCodes = true;
  for (const FakeKeyFileGrid* grid : {&held, &scanCodes}) {
    const std::string bytes = Save(*grid);
    ASSERT_GT(bytes.size(), plain.size());
    // The trailer follows the first layout unchanged, so an older reader stops before it.
    EXPECT_EQ(bytes.substr(0, plain.size()), plain);
    EXPECT_EQ(bytes.substr(plain.size(), 16), kSectioned + "OPTS");
  }
}

// One step held 50 ms and sent as scan codes: the trailer's every byte.
TEST(KeyFileTrailerTest, SectionedTrailerLaysOutItsSections) {
  FakeKeyFileGrid grid;
  grid.AddStep(30, {"A", "65", "0", "0", "0", "0"});
  const std::string plain = Save(grid);
  grid.SetHolds({"50", ""});
  grid.state.options.scanCodes = true;
  const std::string bytes = Save(grid);
  ASSERT_EQ(bytes.substr(0, plain.size()), plain);
  const struct {
    std::string bytes;
    const char* what;
  } fields[] = {
      {"SWXTRA\r\n", "the magic"},
      {Int32Bytes(2), "the version"},
      {"OPTS", "the options section's tag"},
      {Int32Bytes(8), "its body's length"},
      {Int32Bytes(1), "option 1, send scan codes"},
      {Int32Bytes(1), "on"},
      {"XROW", "a row section's tag"},
      {Int32Bytes(18), "its body's length"},
      {Int32Bytes(6), "the hold row"},
      {Int32Bytes(2), "for 2 column records"},
      {Int32Bytes(1), "column 1"},
      {Int32Bytes(2), "a text of 2 bytes"},
      {"50", "its text; column 2's hold is empty and not written"},
  };
  size_t at = plain.size();
  for (const auto& field : fields) {
    SCOPED_TRACE(field.what);
    EXPECT_EQ(bytes.substr(at, field.bytes.size()), field.bytes);
    at += field.bytes.size();
  }
  EXPECT_EQ(at, bytes.size());
}

// Every file of the first layout reads and saves to the very same bytes.
TEST(KeyFileTrailerTest, FilesOfTheFirstLayoutSaveByteForByte) {
  int samples = 0;
  for (const char* name : {"new_editor.swq", "three_kinds_of_step.swq", "twelve_keys.swq"}) {
    SCOPED_TRACE(name);
    const std::string bytes = CorpusFile(name);
    ASSERT_FALSE(bytes.empty());
    FakeKeyFileGrid opened = OldGrid(2);
    opened.SetHolds({"30", "40", ""});
    opened.state.options.scanCodes = true;
    bool loaded = false;
    ASSERT_EQ(Open(bytes, opened, loaded), "");
    EXPECT_EQ(Save(opened), bytes);
    ++samples;
  }
  EXPECT_EQ(samples, 3);
}

// A file that the first trailer's writer wrote keeps its holds and its scan codes, and saves
// again in the sectioned form, which reads back the same.
TEST(KeyFileTrailerTest, FileOfTheFirstTrailerStillReads) {
  const std::string bytes = CorpusFile("first_trailer_held_keys.swq");
  ASSERT_NE(bytes.find(kMagic + Int32Bytes(1)), std::string::npos);
  FakeKeyFileGrid opened = OldGrid(1);
  bool loaded = false;
  ASSERT_EQ(Open(bytes, opened, loaded), "");
  EXPECT_EQ(opened.Holds(), (std::vector<std::string>{"200", "0", "50", ""}));
  EXPECT_TRUE(opened.state.options.scanCodes);

  const std::string saved = Save(opened);
  EXPECT_NE(saved.find(kSectioned), std::string::npos);
  FakeKeyFileGrid reopened;
  ASSERT_EQ(Open(saved, reopened, loaded), "");
  EXPECT_EQ(reopened.state, opened.state);
}

// Trailers after the sample group's four column records: which holds and which scan-code box
// each gives. Whatever the trailer, the file reads without error and its columns are as saved.
TEST(KeyFileTrailerTest, TableOfTrailers) {
  const std::string plain = Save(SampleGrid());
  const std::vector<std::string> none(4);
  const std::vector<std::string> good = HeldGrid().Holds();
  const std::string options = Options(1);
  const std::string rowBody = RowBody(kHoldRow, 4, {{1, "50"}, {3, "200"}});
  const std::string rows = Section("XROW", rowBody);
  const std::string unknown = Section("NOTE", "a section of a later version");
  const auto holdRow = [](int32_t columns, const std::vector<RowCell>& cells) {
    return Section("XROW", RowBody(kHoldRow, columns, cells));
  };
  std::string wrongMagic = kSectioned;
  wrongMagic[1] = 'x';
  const std::string odd = std::string("x\0\r\n\xff 7", 7) + std::string(300, 'h');

  struct Case {
    const char* name;
    std::string trailer;
    std::vector<std::string> holds;
    bool scanCodes;
  };
  const std::vector<Case> cases{
      {"no trailer", "", none, false},
      {"what the writer writes", Save(HeldGrid()).substr(plain.size()), good, true},
      {"options, then the row", kSectioned + options + rows, good, true},
      {"the row, then options", kSectioned + rows + options, good, true},
      {"an unknown section between two known ones", kSectioned + rows + unknown + options, good,
       true},
      {"unknown sections first and last", kSectioned + unknown + options + rows + unknown, good,
       true},
      {"bytes after the last section", kSectioned + options + rows + "tail", good, true},
      {"a head and no section", kSectioned, none, false},
      {"a hold cell of arbitrary text",
       kSectioned + Section("XROW", RowBody(kHoldRow, 4, {{2, odd}, {4, "-5"}})),
       {"", odd, "", "-5"},
       false},
      {"an empty cell written",
       kSectioned + holdRow(4, {{1, ""}, {3, "200"}}),
       {"", "", "200", ""},
       false},
      {"a row this reader does not know",
       kSectioned + Section("XROW", RowBody(kStepRowCount, 4, {{2, "x"}})) + rows, good, false},
      {"a row of the column records",
       kSectioned + rows + Section("XROW", RowBody(kKeyFileRows - 1, 4, {{2, "x"}})), good, false},
      {"an option this reader does not know",
       kSectioned + Section("OPTS", Int32Bytes(99) + Int32Bytes(7) + Int32Bytes(1) + Int32Bytes(1)),
       none, true},
      {"a value the option cannot take, after one it can",
       kSectioned + Section("OPTS", Int32Bytes(1) + Int32Bytes(1) + Int32Bytes(1) + Int32Bytes(2)) +
           rows,
       good, true},
      // Each section damaged alone: the other is kept.
      {"options of 12 bytes",
       kSectioned + Section("OPTS", Int32Bytes(1) + Int32Bytes(1) + "abcd") + rows, good, false},
      {"a row for five column records", kSectioned + options + holdRow(5, {{1, "50"}}), none, true},
      {"a row for three column records", kSectioned + holdRow(3, {{1, "50"}}) + options, none,
       true},
      {"a row's column past the last", kSectioned + options + holdRow(4, {{1, "50"}, {5, "x"}}),
       none, true},
      {"a row's column 0", kSectioned + options + holdRow(4, {{0, "x"}, {1, "50"}}), none, true},
      {"a row's columns out of order", kSectioned + holdRow(4, {{3, "200"}, {1, "50"}}) + options,
       none, true},
      {"a row's column twice", kSectioned + holdRow(4, {{1, "50"}, {1, "51"}}) + options, none,
       true},
      {"a row's cell past its body",
       kSectioned + options + Section("XROW", rowBody.substr(0, rowBody.size() - 1)), none, true},
      {"a row's body cut in a column number",
       kSectioned + options + Section("XROW", rowBody + Int32Bytes(4).substr(0, 2)), none, true},
      {"a row's body too short for its head",
       kSectioned + Section("XROW", Int32Bytes(kHoldRow)) + options, none, true},
      // A length that runs past the end ends the sections; those before it are kept.
      {"a section longer than the file", kSectioned + options + "XROW" + Int32Bytes(1000) + rowBody,
       none, true},
      {"the first section longer than the file", kSectioned + "XROW" + Int32Bytes(1000) + options,
       none, false},
      {"a negative section length", kSectioned + rows + "OPTS" + Int32Bytes(-1) + options, good,
       false},
      {"cut in a section's head", kSectioned + rows + options + "XRO", good, true},
      {"an unknown version", kMagic + Int32Bytes(3) + options + rows, none, false},
      {"a wrong magic", wrongMagic + options + rows, none, false},
      {"cut in the head", kSectioned.substr(0, 10), none, false},
      // The first trailer still reads, and is ignored whole when damaged.
      {"the first trailer", BlockTrailer(1, good), good, true},
      {"the first trailer with options it does not know", BlockTrailer(0x7FFFFFF0 | 1, good), good,
       true},
      {"the first trailer, a hold count unlike the steps'", BlockTrailer(1, {"50", "", "200"}),
       none, false},
      {"the first trailer, cut in its body", BlockTrailer(1, good).substr(0, 40), none, false},
      {"the first trailer, a body longer than it says",
       BlockTrailer(1, good).substr(0, 12) + Int32Bytes(20) + BlockTrailer(1, good).substr(16),
       none, false},
      {"the first trailer, a negative length",
       BlockTrailer(1, good).substr(0, 12) + Int32Bytes(-1) + BlockTrailer(1, good).substr(16),
       none, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeKeyFileGrid opened = OldGrid(1);
    opened.SetHolds({"9", "9"});
    opened.state.options.scanCodes = true;
    bool loaded = false;
    ASSERT_EQ(Open(plain + c.trailer, opened, loaded), "");
    EXPECT_TRUE(loaded);
    EXPECT_EQ(opened.Holds(), c.holds);
    EXPECT_EQ(opened.state.options.scanCodes, c.scanCodes);
    FakeKeyFileGrid rest = opened;
    rest.SetHolds(good);
    rest.state.options.scanCodes = true;
    EXPECT_EQ(rest.state, HeldGrid().state);
  }
}

// A file of no steps keeps its options; its one new column has no hold.
TEST(KeyFileTrailerTest, GroupWithoutStepsKeepsItsOptions) {
  FakeKeyFileGrid grid;
  grid.state.options.scanCodes = true;
  FakeKeyFileGrid opened = OldGrid(3);
  bool loaded = false;
  ASSERT_EQ(Open(Save(grid), opened, loaded), "");
  EXPECT_EQ(opened.state, grid.state);
}

// Text in the fake's code page, Latin-1: a group with a text step of "日本", a step named
// "Ωmega" and the face "Ωmega Sans", which the code page cannot hold, and a text step of
// "Grüße", which it holds; its first step held 50 ms, sent as scan codes. Its column records
// count 4.
FakeKeyFileGrid UnicodeGrid() {
  FakeKeyFileGrid grid;
  grid.state.font.name = "Ωmega Sans";
  grid.AddStep(60, {"[Text]", "日本", "0", "0", "0", "0"}, "50");
  grid.AddStep(40, {"Ωmega", "87", "0", "0", "0", "10"});
  grid.AddStep(50, {"[Text]", "Grüße", "0", "0", "0", "0"});
  grid.state.options.scanCodes = true;
  return grid;
}

// UnicodeGrid's first layout with these texts, all of the code page, in the fields whose text
// it loses: what its writer puts there is "??", "?mega" and "?mega Sans".
std::string LegacyPart(const std::string& value, const std::string& name, const std::string& face) {
  FakeKeyFileGrid grid = UnicodeGrid();
  grid.state.cells[1][1] = value;
  grid.state.cells[2][0] = name;
  grid.state.font.name = face;
  grid.SetHolds({"", "", "", ""});
  grid.state.options = {};
  return Save(grid);
}

std::string TextsBody(int32_t columns, const std::vector<KeyFileText>& texts) {
  std::string body = Int32Bytes(columns);
  for (const KeyFileText& text : texts)
    body += Int32Bytes(text.col) + Int32Bytes(text.row) + Text(text.text);
  return body;
}

TEST(KeyFileTextTest, TextsTheCodePageHoldsAreWrittenInItWithoutATrailer) {
  FakeKeyFileGrid grid;
  grid.state.font.name = "Café";
  grid.state.repeatText = "5é";
  grid.AddStep(50, {"[Text]", "Grüße", "0", "0", "0", "0"});
  const std::string bytes = Save(grid);
  EXPECT_EQ(bytes.find("SWXTRA"), std::string::npos);
  EXPECT_EQ(bytes.substr(33, 5), "\004Caf\xE9");
  EXPECT_EQ(bytes.substr(301, 3), "\0025\xE9");
  EXPECT_EQ(bytes.substr(314 + 4 + 4 + 6, 9), Text("Gr\xFC\xDF"
                                                   "e"));
  ASSERT_EQ(bytes.size(), 342u + 28 + 6 + 5 + 4);

  FakeKeyFileGrid opened;
  bool loaded = false;
  ASSERT_EQ(Open(bytes, opened, loaded), "");
  EXPECT_EQ(opened.state, grid.state);
}

// One text step of "日本" in the face "Ω Sans": the records hold their ANSI forms, and the
// trailer the texts, every byte of it.
TEST(KeyFileTextTest, TextsSectionsLayOutTheLostTexts) {
  FakeKeyFileGrid grid;
  grid.state.font.name = "Ω Sans";
  grid.AddStep(30, {"[Text]", "日本", "0", "0", "0", "0"});
  FakeKeyFileGrid legacy = grid;
  legacy.state.font.name = "? Sans";
  legacy.state.cells[1][1] = "??";
  const std::string plain = Save(legacy);
  const std::string bytes = Save(grid);
  ASSERT_EQ(bytes.substr(0, plain.size()), plain);
  const struct {
    std::string bytes;
    const char* what;
  } fields[] = {
      {"SWXTRA\r\n", "the magic"},
      {Int32Bytes(2), "the version"},
      {"OPTS", "the options section's tag"},
      {Int32Bytes(8), "its body's length"},
      {Int32Bytes(1) + Int32Bytes(0), "option 1, send scan codes, off"},
      {"FACE", "the face name's tag"},
      {Int32Bytes(7), "its body's length"},
      {"\xCE\xA9 Sans", "the face name as UTF-8"},
      {"UTF8", "the cells' texts' tag"},
      {Int32Bytes(22), "its body's length"},
      {Int32Bytes(2), "for 2 column records"},
      {Int32Bytes(1) + Int32Bytes(1), "column 1, row 1"},
      {Int32Bytes(6), "a text of 6 bytes"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "the text as UTF-8; no other cell is lost"},
  };
  size_t at = plain.size();
  for (const auto& field : fields) {
    SCOPED_TRACE(field.what);
    EXPECT_EQ(bytes.substr(at, field.bytes.size()), field.bytes);
    at += field.bytes.size();
  }
  EXPECT_EQ(at, bytes.size());
}

// A cell that is not UTF-8 has no text to keep beside its ANSI form, which it reads back as; a
// text of it in the section would have cost the section every other text.
TEST(KeyFileTextTest, CellThatIsNotUtf8KeepsOnlyItsAnsiForm) {
  FakeKeyFileGrid grid;
  grid.AddStep(30, {"[Text]", "日本", "0", "0", "0", "0"});
  grid.AddStep(30, {"[Text]",
                    "a\xFF"
                    "b\xCE",
                    "0", "0", "0", "0"});
  FakeKeyFileGrid opened;
  bool loaded = false;
  ASSERT_EQ(Open(Save(grid), opened, loaded), "");
  EXPECT_EQ(opened.state.cells[1][1], "日本");
  EXPECT_EQ(opened.state.cells[2][1], "a?b?");
}

// A cell's text comes from the trailer only while its record holds the text's ANSI form, and
// the face name's from it only while the font block does; otherwise, and whenever the texts'
// section or the face's is damaged, the first layout's field read from the code page. A damaged
// section costs no other: the holds and the box stay the file's.
TEST(KeyFileTextTest, TableOfTextsAndTheFieldsTheyStandFor) {
  const std::string lost = LegacyPart("??", "?mega", "?mega Sans");
  const std::string start =
      kSectioned + Options(1) + Section("XROW", RowBody(kHoldRow, 4, {{1, "50"}}));
  const std::string face = Section("FACE", "Ωmega Sans");
  const std::vector<KeyFileText> good{{1, 1, "日本"}, {2, 0, "Ωmega"}};
  const std::string texts = Section("UTF8", TextsBody(4, good));
  const auto damaged = [&](std::vector<KeyFileText> cells, int32_t columns = 4) {
    return start + face + Section("UTF8", TextsBody(columns, cells));
  };
  const std::string cut = TextsBody(4, good);

  struct Case {
    const char* name;
    std::string bytes;
    std::array<std::string, 3> texts;  // cell 1,1, cell 2,0, the face name
    bool trailerKept;
  };
  const std::vector<Case> cases{
      {"what the writer writes", Save(UnicodeGrid()), {"日本", "Ωmega", "Ωmega Sans"}, true},
      {"no trailer", lost, {"??", "?mega", "?mega Sans"}, false},
      {"a trailer without texts", lost + start, {"??", "?mega", "?mega Sans"}, true},
      {"texts, then the face", lost + start + texts + face, {"日本", "Ωmega", "Ωmega Sans"}, true},
      {"an unknown section between",
       lost + start + texts + Section("NOTE", "later") + face,
       {"日本", "Ωmega", "Ωmega Sans"},
       true},
      // An older copy changed a field, and kept the trailer: the field has the last word.
      {"a cell changed to other text",
       LegacyPart("ab", "?mega", "?mega Sans") + start + face + texts,
       {"ab", "Ωmega", "Ωmega Sans"},
       true},
      {"a cell changed to other text with a '?'",
       LegacyPart("?!", "?mega", "?mega Sans") + start + face + texts,
       {"?!", "Ωmega", "Ωmega Sans"},
       true},
      {"a cell changed to text of the code page",
       LegacyPart("Grü", "?mega", "?mega Sans") + start + face + texts,
       {"Grü", "Ωmega", "Ωmega Sans"},
       true},
      {"the face changed",
       LegacyPart("??", "?mega", "Arial") + start + face + texts,
       {"日本", "Ωmega", "Arial"},
       true},
      {"a text whose ANSI form is not its cell's",
       damaged({{1, 1, "日本語"}, {2, 0, "Ωmega"}}),
       {"??", "Ωmega", "Ωmega Sans"},
       true},
      {"a text of another ANSI form for a cell of the code page",
       damaged({{1, 1, "日本"}, {3, 1, "Grüßen"}}),
       {"日本", "?mega", "Ωmega Sans"},
       true},
      // Damaged sections: ignored alone.
      {"texts for five column records", damaged(good, 5), {"??", "?mega", "Ωmega Sans"}, true},
      {"a text that is not UTF-8",
       damaged({{1, 1, "日本"}, {2, 0, "\xCEmega"}}),
       {"??", "?mega", "Ωmega Sans"},
       true},
      {"a row after the column records'",
       damaged({{1, 1, "日本"}, {2, kHoldRow, "x"}}),
       {"??", "?mega", "Ωmega Sans"},
       true},
      {"a negative row",
       damaged({{1, -1, "x"}, {1, 1, "日本"}}),
       {"??", "?mega", "Ωmega Sans"},
       true},
      {"column 0", damaged({{0, 1, "x"}, {1, 1, "日本"}}), {"??", "?mega", "Ωmega Sans"}, true},
      {"a column past the last",
       damaged({{1, 1, "日本"}, {5, 0, "x"}}),
       {"??", "?mega", "Ωmega Sans"},
       true},
      {"texts out of order",
       damaged({{2, 0, "Ωmega"}, {1, 1, "日本"}}),
       {"??", "?mega", "Ωmega Sans"},
       true},
      {"a cell twice",
       damaged({{1, 1, "日本"}, {1, 1, "日本"}}),
       {"??", "?mega", "Ωmega Sans"},
       true},
      {"a text past its body",
       start + face + Section("UTF8", cut.substr(0, cut.size() - 1)),
       {"??", "?mega", "Ωmega Sans"},
       true},
      {"a body too short for its count",
       start + face + Section("UTF8", "\004"),
       {"??", "?mega", "Ωmega Sans"},
       true},
      {"a face that is not UTF-8",
       lost + start + texts + Section("FACE", "\xA9mega Sans"),
       {"日本", "Ωmega", "?mega Sans"},
       true},
      {"a face of another ANSI form",
       lost + start + texts + Section("FACE", "Ωmega Serif"),
       {"日本", "Ωmega", "?mega Sans"},
       true},
      // A length past the end ends the sections; those before it are kept.
      {"texts longer than the file",
       lost + start + face + "UTF8" + Int32Bytes(1000) + cut,
       {"??", "?mega", "Ωmega Sans"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases whose bytes begin with the trailer follow the lost fields' first layout.
    const std::string bytes =
        c.bytes.compare(0, kSectioned.size(), kSectioned) == 0 ? lost + c.bytes : c.bytes;
    FakeKeyFileGrid opened = OldGrid(5);
    bool loaded = false;
    ASSERT_EQ(Open(bytes, opened, loaded), "");
    EXPECT_EQ(opened.state.cells[1][1], c.texts[0]);
    EXPECT_EQ(opened.state.cells[2][0], c.texts[1]);
    EXPECT_EQ(opened.state.font.name, c.texts[2]);
    EXPECT_EQ(opened.Holds(), c.trailerKept ? UnicodeGrid().Holds() : std::vector<std::string>(4));
    EXPECT_EQ(opened.state.options.scanCodes, c.trailerKept);
    FakeKeyFileGrid rest = opened;
    rest.state.cells[1][1] = "日本";
    rest.state.cells[2][0] = "Ωmega";
    rest.state.font.name = "Ωmega Sans";
    rest.SetHolds(UnicodeGrid().Holds());
    rest.state.options.scanCodes = true;
    EXPECT_EQ(rest.state, UnicodeGrid().state);
  }
}

// The playback options in the options section: the scan codes always, each playback option
// only where it is not at its default, so that a group of defaults is the file of the first
// layout, byte for byte. Each comes back as it was saved.
TEST(KeyFilePlaybackTest, OptionsSectionHoldsThePlaybackOptionsNotAtTheirDefaults) {
  const auto pair = [](int32_t number, int32_t value) {
    return Int32Bytes(number) + Int32Bytes(value);
  };
  const auto with = [](auto change) {
    PlaybackOptions options;
    change(options);
    return options;
  };
  const struct {
    const char* what;
    PlaybackOptions playback;
    std::string body;
  } cases[] = {
      {"until stopped", with([](PlaybackOptions& o) { o.untilStopped = true; }),
       pair(1, 0) + pair(2, 1)},
      {"a speed", with([](PlaybackOptions& o) { o.speedPercent = 250; }),
       pair(1, 0) + pair(3, 250)},
      {"a variation", with([](PlaybackOptions& o) { o.variationPercent = 30; }),
       pair(1, 0) + pair(4, 30)},
      {"no stop for another window", with([](PlaybackOptions& o) { o.stopOnFrontChange = false; }),
       pair(1, 0) + pair(5, 0)},
      {"all four", with([](PlaybackOptions& o) {
         o = {true, 25, 100, false};
       }),
       pair(1, 0) + pair(2, 1) + pair(3, 25) + pair(4, 100) + pair(5, 0)},
  };
  const std::string plain = Save(SampleGrid());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeKeyFileGrid grid = SampleGrid();
    grid.state.options.playback = c.playback;
    const std::string bytes = Save(grid);
    EXPECT_EQ(bytes, plain + kSectioned + Section("OPTS", c.body));
    FakeKeyFileGrid opened = OldGrid(2);
    bool loaded = false;
    ASSERT_EQ(Open(bytes, opened, loaded), "");
    EXPECT_EQ(opened.state, grid.state);
  }
}

// A percentage out of range reads as the nearest one allowed; a flag that is neither 0 nor 1,
// like an option this reader does not know, leaves its default.
TEST(KeyFilePlaybackTest, OutOfRangeValuesReadAsTheNearestAllowed) {
  const struct {
    int32_t number;
    int32_t value;
    PlaybackOptions read;
  } cases[] = {
      {3, 10, {false, 25, 0, true}},          {3, 0, {false, 25, 0, true}},
      {3, -400, {false, 25, 0, true}},        {3, 401, {false, 400, 0, true}},
      {3, 2147483647, {false, 400, 0, true}}, {4, -1, {false, 100, 0, true}},
      {4, 101, {false, 100, 100, true}},      {2, 2, {false, 100, 0, true}},
      {5, -1, {false, 100, 0, true}},         {9, 1, {false, 100, 0, true}},
  };
  const std::string plain = Save(SampleGrid());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " = " + std::to_string(c.value));
    FakeKeyFileGrid opened = OldGrid(1);
    opened.state.options.playback = {true, 300, 50, false};
    bool loaded = false;
    const std::string body =
        Int32Bytes(1) + Int32Bytes(1) + Int32Bytes(c.number) + Int32Bytes(c.value);
    ASSERT_EQ(Open(plain + kSectioned + Section("OPTS", body), opened, loaded), "");
    EXPECT_TRUE(opened.state.options.scanCodes);
    EXPECT_EQ(opened.state.options.playback, c.read);
  }
}

// The fuzzer starts from these files; they must stay files that the reader takes whole.
TEST(KeyFileReadTest, EveryStartingFileOfTheFuzzCorpusLoads) {
  const auto corpus = std::filesystem::path(__FILE__).parent_path().parent_path() / "fuzz" /
                      "corpus" / "key_file_fuzz";
  int samples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    SCOPED_TRACE(entry.path().string());
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    FakeKeyFileGrid opened;
    bool loaded = false;
    EXPECT_EQ(Open(bytes, opened, loaded), "");
    EXPECT_TRUE(loaded);
    ++samples;
  }
  EXPECT_GT(samples, 0);
}

}  // namespace

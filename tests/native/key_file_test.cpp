#include "keyfile/key_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_key_file_grid.h"
#include "keyfile/memory_byte_source.h"
#include "keyfile/string_byte_sink.h"

namespace {

using Column = FakeKeyFileGrid::Column;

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
  WriteKeyFile(sink, grid, pixelsPerInch);
  return sink.Bytes();
}

// Reads bytes into grid; returns the error's text, empty when none.
std::string Open(const std::string& bytes, FakeKeyFileGrid& grid, bool& loaded,
                 int pixelsPerInch = 96) {
  MemoryByteSource source(bytes);
  try {
    EXPECT_EQ(ReadKeyFile(source, grid, pixelsPerInch), grid.signatureMatched);
  } catch (const std::runtime_error& e) {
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
// each piece at one place of a column after another.
TEST(KeyFileReadTest, LongGroupComesBackWholeWhereverItsPiecesEnd) {
  for (int shift = 0; shift < 40; ++shift) {
    SCOPED_TRACE(shift);
    FakeKeyFileGrid saved;
    saved.AddStep(26, {std::string(static_cast<size_t>(shift), 's'), "", "", "", "", ""});
    for (int i = 0; i < 1500; ++i) {
      const std::string n = std::to_string(i);
      saved.AddStep(20 + i % 50, {"K" + n, std::string(static_cast<size_t>(i % 131), 'v') + n,
                                  n.substr(1), "", i % 3 ? "0" : "1", n});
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
  expected.push_back("extras 4");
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
    opened.state.extras = {{"500", "500", ""}, kKeyFileScanCodes};
    loaded = false;
    EXPECT_EQ(Open(full.substr(0, c.size), opened, loaded), "Stream read error");
    EXPECT_TRUE(loaded);
    std::vector<std::string> expected(complete.log.begin(), complete.log.begin() + c.applied);
    const size_t steps = opened.state.widths.size() - 1;
    expected.push_back("extras " + std::to_string(steps));
    EXPECT_EQ(opened.log, expected);
    EXPECT_EQ(opened.state.extras, (KeyFileExtras{std::vector<std::string>(steps), 0}));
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
    expected.push_back("extras " + std::to_string(opened.state.widths.size() - 1));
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
    expected.extras = {{""}, 0};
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

// A group with holds and the scan-code option, and the same group as a file of the first
// layout: what the trailer tests cut and damage.
FakeKeyFileGrid HeldGrid() {
  FakeKeyFileGrid grid = SampleGrid();
  grid.state.extras.holds = {"50", "", "200", ""};
  grid.state.extras.options = kKeyFileScanCodes;
  return grid;
}

TEST(KeyFileTrailerTest, IsWrittenOnlyForHoldsOrOptions) {
  const std::string plain = Save(SampleGrid());
  FakeKeyFileGrid zeros = SampleGrid();
  zeros.state.extras.holds = {"0", "", "0", ""};
  EXPECT_EQ(Save(zeros), plain);

  FakeKeyFileGrid held = SampleGrid();
  held.state.extras.holds = {"", "20", "", ""};
  FakeKeyFileGrid scanCodes = SampleGrid();
  scanCodes.state.extras.options = kKeyFileScanCodes;
  for (const FakeKeyFileGrid* grid : {&held, &scanCodes}) {
    const std::string bytes = Save(*grid);
    ASSERT_GT(bytes.size(), plain.size());
    // The trailer follows the first layout unchanged, so an older reader stops before it.
    EXPECT_EQ(bytes.substr(0, plain.size()), plain);
    EXPECT_EQ(bytes.substr(plain.size(), 8), std::string("SWXTRA\r\n", 8));
    EXPECT_EQ(Int32At(bytes, plain.size() + 8), 1);  // the trailer's version
    EXPECT_EQ(Int32At(bytes, plain.size() + 12),
              static_cast<int32_t>(bytes.size() - plain.size() - 16));
  }
}

// Every file of the first layout reads and saves to the very same bytes.
TEST(KeyFileTrailerTest, FilesOfTheFirstLayoutSaveByteForByte) {
  const auto corpus = std::filesystem::path(__FILE__).parent_path().parent_path() / "fuzz" /
                      "corpus" / "key_file_fuzz";
  int samples = 0;
  for (const char* name : {"new_editor.swq", "three_kinds_of_step.swq", "twelve_keys.swq"}) {
    SCOPED_TRACE(name);
    std::ifstream file(corpus / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(bytes.empty());
    FakeKeyFileGrid opened = OldGrid(2);
    opened.state.extras.holds = {"30", "40", ""};
    opened.state.extras.options = kKeyFileScanCodes;
    bool loaded = false;
    ASSERT_EQ(Open(bytes, opened, loaded), "");
    EXPECT_EQ(Save(opened), bytes);
    ++samples;
  }
  EXPECT_EQ(samples, 3);
}

TEST(KeyFileTrailerTest, TableOfTrailers) {
  const std::string plain = Save(SampleGrid());
  const std::string held = Save(HeldGrid());
  const size_t at = plain.size();  // where the trailer starts
  const KeyFileExtras none{{"", "", "", ""}, 0};
  const KeyFileExtras good = HeldGrid().state.extras;

  FakeKeyFileGrid oddGrid = SampleGrid();
  const std::string odd = std::string("x\0\r\n\xff 7", 7) + std::string(300, 'h');
  oddGrid.state.extras.holds = {odd, "-5", "", "0x10"};

  const auto with = [&](size_t offset, int32_t value) {
    std::string bytes = held;
    PutInt32(bytes, offset, value);
    return bytes;
  };
  std::string wrongMagic = held;
  wrongMagic[at + 1] = 'x';

  struct Case {
    const char* name;
    std::string bytes;
    KeyFileExtras extras;
  };
  const std::vector<Case> cases{
      {"no trailer", plain, none},
      {"a good trailer", held, good},
      {"bytes after a good trailer", held + "tail", good},
      {"a hold cell of arbitrary text", Save(oddGrid), oddGrid.state.extras},
      {"cut inside the head", held.substr(0, at + 10), none},
      {"cut inside the body", held.substr(0, held.size() - 1), none},
      {"a wrong magic", wrongMagic, none},
      {"an unknown version", with(at + 8, 2), none},
      {"a body longer than its length says", with(at + 12, Int32At(held, at + 12) - 1), none},
      {"a negative body length", with(at + 12, -1), none},
      {"a hold count unlike the steps'", with(at + 20, 3), none},
      {"a hold cell past the body", with(at + 24, 1000), none},
      {"options it does not know", with(at + 16, 0x7FFFFFF0 | 1), good},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeKeyFileGrid opened = OldGrid(1);
    opened.state.extras = {{"9", "9"}, kKeyFileScanCodes};
    bool loaded = false;
    ASSERT_EQ(Open(c.bytes, opened, loaded), "");
    EXPECT_TRUE(loaded);
    EXPECT_EQ(opened.state.extras, c.extras);
    // Whatever the trailer, the rest of the file is read as before.
    FakeKeyFileGrid rest = opened;
    rest.state.extras = HeldGrid().state.extras;
    EXPECT_EQ(rest.state, HeldGrid().state);
  }
}

// A file of no steps keeps its options; its one new column has no hold.
TEST(KeyFileTrailerTest, GroupWithoutStepsKeepsItsOptions) {
  FakeKeyFileGrid grid;
  grid.state.extras.options = kKeyFileScanCodes;
  FakeKeyFileGrid opened = OldGrid(3);
  bool loaded = false;
  ASSERT_EQ(Open(Save(grid), opened, loaded), "");
  EXPECT_EQ(opened.state, grid.state);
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

// The keystroke file: a group's font, repeat text and every column after the title column,
// in a fixed little-endian layout behind a 21-byte signature, then, only when the group has
// something the first layout cannot hold, a trailer behind a magic value and a version of its
// own: a sequence of sections, each a tag, a length and a body. A reader that does not know the
// trailer stops before it, as every reader ignores bytes after the last column; a reader skips
// a section whose tag it does not know, and a damaged section is ignored alone. The writer
// reads the group through KeyFileSource; the reader applies what it reads to a KeyFileTarget
// piece by piece, so a file that ends early leaves what came before it applied
// (group_key_file.h joins both to the group document).
// The group's text is UTF-8. The first layout's fields (the face name, the repeat text and the
// cells of the column records) hold it in the system's ANSI code page, as older copies show
// and play it; a cell or face name that the code page cannot hold is kept in the trailer too,
// as UTF-8, and read from there as long as the field still holds what the writer put there.
// The rows after the column records' exist only in the trailer, as UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/user_error.h"
#include "keyfile/byte_sink.h"
#include "keyfile/byte_source.h"
#include "base/ansi_code_page.h"
#include "base/font_info.h"
#include "group/group_layout.h"
#include "group/playback_options.h"

// Every column record has this many cells, rows 0 to 5; the rows after them, from the hold row
// on, are in the trailer, each in a section of its own.
inline constexpr int32_t kKeyFileRows = 6;
inline constexpr int32_t kKeyFileExtraRows = kStepRowCount - kKeyFileRows;
static_assert(kHoldRow == kKeyFileRows, "the trailer holds the rows after the column records");

// A cell of a row after the column records': its column, from 1, and its text, never empty.
struct KeyFileCell {
  int32_t col = 0;
  std::string text;
  bool operator==(const KeyFileCell&) const = default;
};

// A cell of the column records whose text the ANSI code page cannot hold: its column, from 1,
// its row, 0 to kKeyFileRows - 1, and its text as UTF-8.
struct KeyFileText {
  int32_t col = 0;
  int32_t row = 0;
  std::string text;
  bool operator==(const KeyFileText&) const = default;
};

// The group's options. An option that a file does not give keeps its default here; a speed or
// variation out of range reads as the nearest allowed value.
struct KeyFileOptions {
  bool scanCodes = false;
  PlaybackOptions playback;
  bool operator==(const KeyFileOptions&) const = default;
};

// What the trailer adds to a group. rows[r] holds the cells of row kKeyFileRows + r that are
// not empty, in rising column order, each column one of the file's, 1 to its last; a column not
// named has an empty cell in that row. texts hold the UTF-8 texts of cells of the column
// records, in rising order of column and then row, each one whose ANSI form is what that cell
// holds in the file: a cell not named keeps the text read from its record. fontName is the face
// name likewise, when the trailer holds one that stands for the font block's, else empty.
// Read from a file without a trailer, or from sections that are damaged or missing: no cells
// there, no texts, no face name, and the options at their defaults.
struct KeyFileExtras {
  std::array<std::vector<KeyFileCell>, kKeyFileExtraRows> rows;
  KeyFileOptions options;
  std::vector<KeyFileText> texts;
  std::string fontName;
  bool operator==(const KeyFileExtras&) const = default;
};

// What the writer stores: the grid font, the repeat text, and columns 1 to ColCount() - 1,
// every text as UTF-8.
class KeyFileSource {
 public:
  virtual ~KeyFileSource() = default;
  virtual FontInfo Font() const = 0;
  virtual std::string RepeatText() const = 0;
  virtual int32_t ColCount() const = 0;
  virtual int32_t ColWidth(int32_t col) const = 0;
  virtual std::string Cell(int32_t col, int32_t row) const = 0;
  // A cell of a row after the column records' (kKeyFileRows to kStepRowCount - 1), and the
  // options: a source that knows none of them writes none.
  virtual std::string ExtraCell(int32_t /*col*/, int32_t /*row*/) const { return ""; }
  virtual KeyFileOptions Options() const { return {}; }
};

// What the reader sets, in the order of the calls: that the signature matched, the font, the
// repeat text, the column count (at least 2), then each column from 1, and last the extras:
// the file's once every column was read, none when the file broke off before.
class KeyFileTarget {
 public:
  virtual ~KeyFileTarget() = default;
  // The file is a keystroke file: told before anything else is read, so that a target knows
  // it even when the rest of the file then fails to read.
  virtual void SignatureMatched() = 0;
  virtual void SetFont(const FontInfo& font) = 0;
  virtual void SetRepeatText(const std::string& text) = 0;
  // A count below 2 leaves no room for a step: the target then holds no steps, only the
  // title column and an insertion column as new.
  virtual void SetColCount(int32_t count) = 0;
  // A column's width and its cells from row 0, as UTF-8 from the code page: all six, or, in a
  // column that the file ends or breaks inside, those read before the break (maybe none), and
  // the cells after them keep their text. The views hold only during the call.
  virtual void SetColumn(int32_t col, int32_t width, std::span<const std::string_view> cells) = 0;
  // Whether a cell of the column records holds text, as SetColumn gave it.
  virtual bool CellHolds(int32_t col, int32_t row, std::string_view text) const = 0;
  // The cells of the rows after the column records', the options, and the texts and the face
  // name that replace those read before, as KeyFileExtras says.
  // Also told, with none, when the read fails after the signature, before the error goes on:
  // what was read is this file's group, not the last one's with the holds and options of that.
  virtual void SetExtras(const KeyFileExtras& extras) = 0;
};

// Writes the whole file, its first layout's text in the code page: with a trailer only when a
// cell after the column records' says something (a hold cell neither empty nor "0"), an option
// is not at its default, or a cell's text or the face name does not come back from the code
// page as itself, so that every other group gives the file of the first layout byte for byte.
// The font's point size is taken at the screen's pixels per inch.
void WriteKeyFile(ByteSink& out, const KeyFileSource& source, int pixelsPerInch,
                  const AnsiCodePage& ansi);

// Reads a file into target; returns whether its signature matched. A signature that differs
// changes nothing and gives false. Once it matched, target hears so before anything else is
// read; a file that ends early or holds a length or count its remaining bytes cannot hold
// throws UserError "Stream read error", with what was applied until then left
// applied and no extras. Nothing after the last column makes a read error: a trailer of a
// version this reader does not know is ignored as a whole, as any bytes there; a damaged
// section is ignored alone, and one whose length runs past the end of the file ends the
// sections, keeping those read before it. The first trailer, a single block (version 1), still
// reads, and is ignored as a whole when damaged. The first layout's text is read from the code
// page, bytes that it does not define as the code page converts them. The font's height comes
// from its stored point size at the screen's pixels per inch.
bool ReadKeyFile(ByteSource& in, KeyFileTarget& target, int pixelsPerInch,
                 const AnsiCodePage& ansi);
